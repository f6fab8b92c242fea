#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

/// One named rectangle of an atlas picture, in fractions of the picture's size.
struct AtlasImage {
    std::wstring name;
    std::wstring atlasName;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

/// One packed picture and the named rectangles inside it. Owns nothing: `data` points
/// into the program's constant data and `images` at a static table.
class TextureAtlas {
public:
    virtual ~TextureAtlas() = default;

    /// The entry with that name, or null.
    const AtlasImage* findImage(const std::wstring& name) const;

    const uint8_t* data = nullptr;
    int dataSize = 0;
    int numImages = 0;
    const AtlasImage* images = nullptr;
};

/// One row of an atlas table as the artist measures it: whole pixels of the picture.
struct AtlasRect {
    const wchar_t* name;
    int x;
    int y;
    int width;
    int height;
};

/// Turns a pixel table into atlas entries; every fraction is exact (pixels ÷ picture size).
template <std::size_t N>
std::array<AtlasImage, N> makeAtlasTable(const std::array<AtlasRect, N>& rects, const wchar_t* atlasName,
                                         int pictureWidth, int pictureHeight) {
    std::array<AtlasImage, N> table;
    const float w = static_cast<float>(pictureWidth);
    const float h = static_cast<float>(pictureHeight);
    for (std::size_t i = 0; i < N; ++i) {
        const AtlasRect& r = rects[i];
        table[i] = AtlasImage{r.name, atlasName, r.x / w, r.y / h, r.width / w, r.height / h};
    }
    return table;
}
