#pragma once

#include <map>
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

/// Lays out each text once for screens that show many short texts that change now and then (the controls
/// table, the seats panel, the scoreboard): a text drawn again with the same font, width, alignment and scale
/// reuses its layout.
class TextBook {
public:
    /// Draws the text with a shadow `shadow` units down and right when shadow > 0.
    void draw(Drawer& drawer, const std::wstring& text, const std::wstring& font, TwoFloats position, float maxWidth,
              int alignment, float scale, const ThreeFloats& colour, float alpha = 1.0f, float shadow = 0.0f);

private:
    std::map<std::wstring, TextLayout> layouts;
};
