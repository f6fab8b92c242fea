/*
 * Shows queued effect names one at a time: addLine starts a slide only when the queue was empty,
 * update advances the slide and, once it finishes, drops the front line and starts the next, and
 * draw paints the front line's image and shadowed text at x.
 */
#include "src/game/pickups/PickupTextBanner.h"

#include "drawing/Drawer.h"

namespace {
constexpr float kCharacterWidth = 48.0f;
constexpr float kFirstLead = 125.0f;
constexpr float kNextLead = 118.0f;
constexpr float kWrapMargin = 125.0f;
constexpr float kTextOffsetX = 118.0f;
constexpr float kShadowOffset = 8.0f;
constexpr ThreeFloats kShadowColour{0.0f, 0.0f, 0.0f};
} // namespace

PickupTextBanner::PickupTextBanner(float areaWidth) : exitX(areaWidth) {
    // Parked and finished, so the first line starts from its own place.
    slide.progress = 1.0f;
}

void PickupTextBanner::startSlide(float lead) {
    // A ten-character line with the first lead starts at x = -(10 × 48 + 125) = -605 and slides to
    // the area's width.
    x = -(static_cast<float>(lines.front().text.size()) * kCharacterWidth + lead);
    slide.start = x;
    slide.end = exitX;
    slide.progress = -slide.delay;
}

void PickupTextBanner::addLine(const std::wstring& text, const ThreeFloats& colour) {
    lines.push_back({text, colour});
    if (lines.size() == 1) startSlide(kFirstLead);
}

void PickupTextBanner::update() {
    if (lines.empty()) return;
    if (!slide.isFinished()) {
        slide.update(1.0f);
        return;
    }
    // The first line has crossed the screen.
    x = -exitX;
    lines.erase(lines.begin());
    // The cache held the erased line's layout.
    layoutCache.clear();
    if (!lines.empty()) startSlide(kNextLead);
}

void PickupTextBanner::draw(Drawer& drawer) {
    if (lines.empty()) return;
    const float* area = drawer.getDrawingAreaSize();
    const float w = area[0];
    const float h = area[1];
    const Line& line = lines.front();
    drawer.drawImage(L"PickupTextLines", {x, h * 0.5f - 72.0f}, {1.0f, 1.0f}, line.colour, 1.0f);
    const TwoFloats textAt{x + kTextOffsetX, h * 0.5f + 32.0f};
    // The black shadow goes first, 8 units right and down, so the coloured text covers it.
    drawCachedText(drawer, line.text, L"BigFont", layoutCache, {textAt.x + kShadowOffset, textAt.y + kShadowOffset},
                   w - kWrapMargin, 0, kShadowColour);
    drawCachedText(drawer, line.text, L"BigFont", layoutCache, textAt, w - kWrapMargin, 0, line.colour);
}
