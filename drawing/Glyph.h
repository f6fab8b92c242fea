#pragma once

#include <map>
#include <string>

/// One character of a font: its image in the drawer and its metrics in pixels.
struct Glyph {
    std::wstring imageName; ///< font name followed by the character
    float glyphWidth = 0.0f;
    float bearingX = 0.0f;
    float advance = 0.0f;
    float bearingTop = 0.0f; ///< baseline to the bitmap's top row
    float lineHeight = 0.0f; ///< the atlas's cell height when the glyph was made
};

/// A font's glyphs by character; the set only grows.
using GlyphMap = std::map<wchar_t, Glyph>;
