#pragma once

#include <string>
#include <vector>

#include "drawing/FontAtlas.h"
#include "drawing/GlyphPlacement.h"

/// Glyph placements for one text: line feeds, word wrap and alignment. An empty
/// layout means the text has not been laid out yet.
class TextLayout {
public:
    /// Makes glyphs for characters a font does not have yet (the drawers implement it).
    class MissingGlyphCallback {
    public:
        virtual ~MissingGlyphCallback() = default;
        /// Adds the character's glyph to the font; the glyph map's end when none can be made.
        virtual GlyphMap::iterator glyphFor(wchar_t character, FontEntry& font, const std::wstring& fontName) = 0;
    };

    enum Alignment { Left = 0, Centred = 1, Right = 2 };

    /// Lays the text out within maxWidth (alignment 0 left, 1 centred, 2 right); positions
    /// are relative to the first line's baseline. `callback` may be null: missing glyphs are skipped.
    void layout(const std::wstring& text, FontEntry& font, float maxWidth, float scale, int alignment,
                const std::wstring& fontName, MissingGlyphCallback* callback);

    bool empty() const { return placements.empty(); }
    void clear() { placements.clear(); }

    std::vector<GlyphPlacement> placements;
};
