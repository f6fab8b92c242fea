#pragma once

#include <string>

/// Where one glyph goes, relative to the first line's baseline at the text's position.
struct GlyphPlacement {
    std::wstring imageName;
    float x = 0.0f;
    float y = 0.0f;
    float advance = 0.0f;
    wchar_t character = 0;
};
