#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/Glyph.h"
#include "drawing/TextureAtlas.h"
#include "helper/FilePath.h"

/// What rendering one character outside the atlas produced.
struct MissingGlyph {
    AtlasImage* entry = nullptr;       ///< the glyph's rectangle; null when no glyph could be made
    std::unique_ptr<uint8_t[]> pixels; ///< coverage, one byte a pixel: the glyph alone, or a whole new atlas page
    int width = 0;
    int height = 0;
    bool newTexture = false; ///< the current page was full: `pixels` is a new atlasSize² page
};

/// A glyph atlas: a square picture of rendered characters, each an atlas entry. The picture is
/// white premultiplied by each pixel's coverage, so it is kept as the coverage alone, one byte a
/// pixel (a quarter of RGBA). `data` points at those bytes until the drawer takes them.
class FontAtlas : public TextureAtlas {
public:
    class Creator {
    public:
        virtual ~Creator() = default;
        /// Builds the atlas for the font file at `size` pixels, filling `glyphs`; an atlas
        /// that could not be built leaves `glyphs` empty.
        virtual std::shared_ptr<FontAtlas> create(const std::wstring& path, float size, GlyphMap& glyphs,
                                                  const std::wstring& fontName) = 0;
    };

    FontAtlas() = default;
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;
    ~FontAtlas() override = default;

    /// Renders a character that is not in the atlas yet and adds it to `glyphs`.
    virtual MissingGlyph loadMissingGlyph(wchar_t character, GlyphMap& glyphs) = 0;
    /// Side of the square atlas in pixels.
    virtual int getAtlasSize() = 0;

    /// Hands the atlas's coverage bytes to the drawer, which frees them with delete[]; `data` becomes null.
    uint8_t* takePixels();

protected:
    std::unique_ptr<uint8_t[]> pixels;
};

/// A drawer's record of one loaded font.
struct FontEntry {
    GlyphMap glyphs;
    std::shared_ptr<FontAtlas> atlas;
    unsigned int currentTexture = 0;    ///< the page new glyphs go into
    std::vector<unsigned int> textures; ///< every page the font has used
};

/// The smallest power-of-two side that holds the preloaded characters for a cell size.
int fontAtlasSizeForCell(int cellSize);

/// The first existing file for a font: ".ttf" before ".otf", the system folders before
/// the program's "fonts" folder. A path with folder or ".ttf"/".otf" is reduced to its
/// name first; when nothing is found but the text itself names a file, that file. Empty otherwise.
std::wstring findFontFile(const std::wstring& name);
/// The same search in the given folders.
std::wstring findFontFile(const std::wstring& name, const std::vector<FilePath>& systemFolders,
                          const FilePath& programFontFolder);
