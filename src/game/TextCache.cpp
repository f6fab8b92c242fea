#include "src/game/TextCache.h"

#include "drawing/Drawer.h"

void drawCachedText(Drawer& drawer, const std::wstring& text, const std::wstring& font, TextCache& cache,
                    TwoFloats position, float maxWidth, int alignment, const ThreeFloats& colour) {
    drawer.drawTextWithLayout(text, font, cache.layout, position, maxWidth, alignment, 1.0f, colour, 1.0f);
}
