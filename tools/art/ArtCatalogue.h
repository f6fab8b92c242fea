#pragma once

#include <string>
#include <vector>

// Every picture the art tool makes: the two atlases (packed by the game's own tables)
// and the pictures built in one by one. Sources live in assets/art/<folder>/<name>.svg.

struct PictureRect {
    std::string name;
    int x, y, width, height;
};

struct AtlasPicture {
    std::string name;   // "MainAtlas": the PNG is <name>.png
    std::string folder; // sources of its entries
    std::string symbol; // C++ array of the PNG bytes
    int width, height;
    std::vector<PictureRect> entries;
};

struct SinglePicture {
    std::string name; // source <folder>/<name>.svg and <name>.png
    std::string folder;
    std::string symbol;
    int width, height;
};

std::vector<AtlasPicture> atlasPictures();
std::vector<SinglePicture> singlePictures();
