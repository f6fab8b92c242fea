/*
 * Draws text through reusable layouts. drawCachedText uses the caller's TextCache at scale and
 * alpha 1, and TextBook keeps one layout per combination of font, width, alignment, scale and
 * text.
 */
#include "src/game/TextCache.h"

#include "drawing/Drawer.h"

void drawCachedText(Drawer& drawer, const std::wstring& text, const std::wstring& font, TextCache& cache,
                    TwoFloats position, float maxWidth, int alignment, const ThreeFloats& colour) {
    drawer.drawTextWithLayout(text, font, cache.layout, position, maxWidth, alignment, 1.0f, colour, 1.0f);
}

void TextBook::draw(Drawer& drawer, const std::wstring& text, const std::wstring& font, TwoFloats position,
                    float maxWidth, int alignment, float scale, const ThreeFloats& colour, float alpha, float shadow) {
    // Empty text returns before it can add a map entry.
    if (text.empty()) return;
    // Old texts are forgotten all at once: screens show a few dozen at a time.
    if (layouts.size() > 512) layouts.clear();
    // Position, colour, alpha and shadow are left out of the key, so the same text drawn elsewhere
    // or in another colour reuses one layout.
    const std::wstring key = font + L"|" + std::to_wstring(maxWidth) + L"|" + std::to_wstring(alignment) + L"|" +
                             std::to_wstring(scale) + L"|" + text;
    TextLayout& layout = layouts[key];
    // The black shadow is drawn first so the text covers it.
    if (shadow > 0.0f) {
        drawer.drawTextWithLayout(text, font, layout, {position.x + shadow, position.y + shadow}, maxWidth, alignment,
                                  scale, {0.0f, 0.0f, 0.0f}, alpha);
    }
    drawer.drawTextWithLayout(text, font, layout, position, maxWidth, alignment, scale, colour, alpha);
}
