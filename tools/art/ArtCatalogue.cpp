/*
 * Lists the pictures the art tool builds: two atlases whose entry rectangles come from the game's
 * atlas tables, and single pictures with their folder, byte-array symbol and pixel size. toEntries
 * turns each table's entries into PictureRects with narrow names.
 */
#include "tools/art/ArtCatalogue.h"

#include "src/atlases/MainAtlasTable.h"
#include "src/atlases/OptionsAtlasTable.h"

namespace {

template <typename Rects>
std::vector<PictureRect> toEntries(const Rects& rects) {
    std::vector<PictureRect> entries;
    for (const AtlasRect& r : rects) {
        std::wstring wide = r.name;
        // Each wide character becomes a char one at a time, so ASCII names come through unchanged.
        entries.push_back({std::string(wide.begin(), wide.end()), r.x, r.y, r.width, r.height});
    }
    return entries;
}

} // namespace

// Main atlas first, then the options atlas, each with its size taken from its own table.
std::vector<AtlasPicture> atlasPictures() {
    return {
        {"MainAtlas", "main", "mainAtlasPng", mainAtlasWidth, mainAtlasHeight, toEntries(mainAtlasRects)},
        {"OptionsAtlas", "options", "optionsAtlasPng", optionsAtlasWidth, optionsAtlasHeight,
         toEntries(optionsAtlasRects)},
    };
}

// Every single picture comes from the "single" folder; the three cursor looks are the names the
// mouse cursor draws.
std::vector<SinglePicture> singlePictures() {
    return {
        // name                          folder    symbol                 width height
        {"RadialSpokes", "single", "radialSpokesPng", 512, 512},
        {"Shockwave", "single", "shockwavePng", 128, 128},
        {"TankTrail", "single", "tankTrailPng", 64, 8},
        {"ImmediateLine", "single", "immediateLinePng", 8, 8},
        {"ShaderLine", "single", "shaderLinePng", 8, 8},
        {"guiDefaultCursor", "single", "cursorPng", 64, 64},
        {"guiDefaultCursorHand", "single", "cursorHandPng", 64, 64},
        {"guiDefaultCursorHandClosed", "single", "cursorHandClosedPng", 64, 64},
        {"WindowIcon", "single", "windowIconPng", 64, 64},
    };
}
