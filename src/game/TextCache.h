#pragma once

#include <string>

#include "drawing/TextLayout.h"
#include "helper/Types.h"

class Drawer;

/// The laid-out form of a text that is drawn every frame; cleared when the text changes.
struct TextCache {
    void clear() { layout.clear(); }
    TextLayout layout;
};

/// Draws text through its cache: font, maximum width, alignment (0 left, 1 centred), scale 1.
void drawCachedText(Drawer& drawer, const std::wstring& text, const std::wstring& font, TextCache& cache,
                    TwoFloats position, float maxWidth, int alignment, const ThreeFloats& colour);
