#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "drawing/FontAtlas.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

/// A glyph atlas rendered with FreeType: the 97 preloaded characters packed into a
/// square power-of-two picture, grown by `loadMissingGlyph` one character at a time.
class FreetypeFontAtlas : public FontAtlas {
public:
    class Creator : public FontAtlas::Creator {
    public:
        std::shared_ptr<FontAtlas> create(const std::wstring& path, float size, GlyphMap& glyphs,
                                          const std::wstring& fontName) override;
    };
    /// The one creator every drawer points at.
    static Creator creator;

    /// Opens the face at `path` and renders the preloaded characters at `size` pixels.
    FreetypeFontAtlas(const std::wstring& path, float size, GlyphMap& glyphs, const std::wstring& fontName);
    ~FreetypeFontAtlas() override;

    MissingGlyph loadMissingGlyph(wchar_t character, GlyphMap& glyphs) override;
    int getAtlasSize() override { return atlasSize; }

    /// The characters every atlas starts with, in packing order.
    static const std::vector<wchar_t>& preloadedCharacters();

private:
    Glyph makeGlyph(wchar_t character) const;

    std::wstring fontName;
    std::shared_ptr<FT_LibraryRec_> library; ///< kept until the face is done
    FT_FaceRec_* face = nullptr;
    int atlasSize = 0;
    int cellHeight = 0;
    float nextX = 0.0f;
    float nextY = 0.0f;
    std::vector<AtlasImage> entries;       ///< the preloaded glyphs; `images` points here
    std::deque<AtlasImage> missingEntries; ///< glyphs added later; a deque keeps their addresses
};
