/*
 * Animates and draws the arena's backdrop. flash brightens the background and border, then hands
 * both to tweens that ease them back to rest over later updateColours calls; meanwhile two accent
 * tweens chase each other through random primaries. Shake is a decaying amount plus a phase that
 * updateShake advances. shakeOn applies a sine-shaped sideways offset and a slight turn to the
 * drawer, and shakeOff undoes them with the offset shakeOn returned. Call both in the same frame,
 * with no updateShake in between, or the undo can be skipped. drawArenaFrame paints from whatever
 * colours it is given.
 */
#include "src/ArenaFrame.h"

#include <cmath>
#include <vector>

#include "drawing/Drawer.h"
#include "helper/Random.h"
#include "src/game/GameConstants.h"

namespace {
// Taken off shakeAmount each update, so a full shake of 2 dies out after about 40 updates.
const float kShakeDecay = 0.05f;
// The phase wraps at 1, so the sine makes one full swing every 10 updates.
const float kShakePhaseStep = 0.1f;
const float kMaxShake = 2.0f;
/// Largest shake offset in pixels at full shake and full screenShake.
const float kShakePixels = 16.0f * 0.25f;
/// The picture turns a little with the shake, about the centre of the drawing area.
const float kShakeTurn = 0.001f;
/// The border reaches this far beyond the area so the shake never shows its edge.
const float kBorderMargin = 64.0f;
// Each accent channel is one of these two values, giving eight colours; nextAccent rules out white
// among them.
const float kAccentHigh = 1.0f;
const float kAccentLow = 0.33f;
const float kLineHalfWidth = 4.0f;

// The pivot about which shakeOn and shakeOff turn the picture.
TwoFloats areaCentre(Drawer& drawer) {
    const float* area = drawer.getDrawingAreaSize();
    return {area[0] / 2.0f, area[1] / 2.0f};
}

/// from + fraction × (to − from): channels that did not brighten stay exactly as they were.
ThreeFloats towards(const ThreeFloats& from, const ThreeFloats& to, float fraction) {
    return {from.x + fraction * (to.x - from.x), from.y + fraction * (to.y - from.y),
            from.z + fraction * (to.z - from.z)};
}

// Compares channel by channel with ==, with no tolerance.
bool sameColour(const ThreeFloats& a, const ThreeFloats& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
} // namespace

// B picks a fresh random target whenever it finishes. A is sent after accentColourB whenever A
// finishes, so A keeps trailing B's wanderings.
void ArenaFrame::updateColours() {
    // One call is one frame's step of each running tween.
    if (!backgroundTween.isFinished()) backgroundTween.update(1.0f);
    if (!borderTween.isFinished()) borderTween.update(1.0f);
    if (accentTweenB.isFinished()) {
        accentTweenB.tweenTo(nextAccent());
    } else {
        accentTweenB.update(1.0f);
    }
    if (accentTweenA.isFinished()) {
        accentTweenA.tweenTo(accentColourB);
    } else {
        accentTweenA.update(1.0f);
    }
}

ThreeFloats ArenaFrame::nextAccent() const {
    const ThreeFloats white{1, 1, 1};
    ThreeFloats colour;
    // Redraws until the colour is neither white nor accent B. At most two of the eight
    // combinations are excluded, so each try succeeds with a chance of at least 6 in 8.
    do {
        colour.x = randomUnit() > 0.5f ? kAccentHigh : kAccentLow;
        colour.y = randomUnit() > 0.5f ? kAccentHigh : kAccentLow;
        colour.z = randomUnit() > 0.5f ? kAccentHigh : kAccentLow;
    } while (sameColour(colour, white) || sameColour(colour, accentColourB));
    return colour;
}

void ArenaFrame::updateShake() {
    // Once shakeAmount is at or below zero, the phase stops too, and shakeOn and shakeOff do
    // nothing.
    if (shakeAmount <= 0.0f) return;
    shakeAmount -= kShakeDecay;
    shakePhase += kShakePhaseStep;
    if (shakePhase > 1.0f) shakePhase -= 1.0f;
}

void ArenaFrame::flash(float amount, float backgroundFlash, float borderFlash) {
    // Chooses which colour component the flash works on.
    const int channel = randomInt(3);
    const ThreeFloats oldBackground = backgroundColour;
    const ThreeFloats oldBorder = borderColour;
    ThreeFloats brightBackground = oldBackground;
    ThreeFloats brightBorder = oldBorder;
    float* background[3] = {&brightBackground.x, &brightBackground.y, &brightBackground.z};
    float* border[3] = {&brightBorder.x, &brightBorder.y, &brightBorder.z};
    *background[channel] += amount;
    for (int other = 0; other < 3; ++other) {
        if (other != channel) *border[other] += amount;
    }
    // With borderFlash 0.5 and amount 0.125, each raised border channel ends 0.0625 higher. A
    // backgroundFlash of 0 leaves the background exactly as it was.
    backgroundColour = towards(oldBackground, brightBackground, backgroundFlash);
    borderColour = towards(oldBorder, brightBorder, borderFlash);
    // The tweens start from the freshly flashed colours and ease back to rest.
    backgroundTween.tweenTo(kRestingBackground);
    borderTween.tweenTo(kRestingBorder);
    addShake();
}

void ArenaFrame::addShake() {
    shakeAmount += 1.0f;
    if (shakeAmount > kMaxShake) shakeAmount = kMaxShake;
}

void ArenaFrame::drawBackground(Drawer& drawer) const {
    const float* area = drawer.getDrawingAreaSize();
    drawer.fillRect({0, 0}, {area[0], area[1]}, backgroundColour, 1.0f);
}

float ArenaFrame::shakeOn(Drawer& drawer, float screenShake) const {
    if (shakeAmount <= 0.0f) return 0.0f;
    // For example, screenShake 0.1, shakeAmount 2 and phase 0.25 give 0.1 × 1 × 4 × 2 = 0.8
    // pixels.
    const float offset = screenShake * std::sin(game::kTwoPi * shakePhase) * kShakePixels * shakeAmount;
    drawer.translate({offset, 0});
    // The turn grows with the offset and changes sign with it.
    drawer.rotate(offset * kShakeTurn, areaCentre(drawer));
    return offset;
}

// Tests the same shakeAmount as shakeOn, so the pair match only while it is unchanged.
void ArenaFrame::shakeOff(Drawer& drawer, float offset) const {
    if (shakeAmount <= 0.0f) return;
    drawer.translate({-offset, 0});
    drawer.rotate(-offset * kShakeTurn, areaCentre(drawer));
}

void drawArenaFrame(Drawer& drawer, const ThreeFloats& borderColour, const ThreeFloats& accentColourA,
                    const ThreeFloats& accentColourB) {
    const float* area = drawer.getDrawingAreaSize();
    const float w = area[0];
    const float h = area[1];

    // Border: everything outside the arena, with room for the shake.
    drawer.fillRect({-kBorderMargin, -kBorderMargin}, {w + 2 * kBorderMargin, 128}, borderColour, 1.0f);
    // The top band runs from -64 down to y=64. The bottom band starts 32 above the bottom and
    // reaches 64 past it. The side bands likewise stop at x=32 and at w-32.
    drawer.fillRect({-kBorderMargin, h - 32}, {w + 2 * kBorderMargin, 96}, borderColour, 1.0f);
    drawer.fillRect({-kBorderMargin, -kBorderMargin}, {96, h + 2 * kBorderMargin}, borderColour, 1.0f);
    drawer.fillRect({w - 32, -kBorderMargin}, {96, h + 2 * kBorderMargin}, borderColour, 1.0f);

    // Edge lines along the top and bottom of the arena, shading from accent A to accent B.
    // The doubled end points only give the strip its direction at the ends.
    auto linePoints = [w](float y) {
        // Six points, matched one for one by the six widths, colours and alphas. The colour
        // changes from A to B between the third and fourth points.
        return std::vector<TwoFloats>{{42, y}, {42, y}, {42, y}, {w - 44, y}, {w - 42, y}, {w - 42, y}};
    };
    const std::vector<float> widths(6, kLineHalfWidth);
    const std::vector<ThreeFloats> colours{accentColourA, accentColourA, accentColourA,
                                           accentColourB, accentColourB, accentColourB};
    const std::vector<float> alphas(6, 1.0f);
    drawer.drawConnectedLines(L"", linePoints(64), widths, colours, alphas);
    // Each line sits on the inner edge of its band: y=64 at the top and h-32 at the bottom.
    drawer.drawConnectedLines(L"", linePoints(h - 32), widths, colours, alphas);

    // Side bars.
    drawer.fillRect({30, 74}, {4, h - 116}, accentColourA, 1.0f);
    drawer.fillRect({w - 34, 74}, {4, h - 116}, accentColourB, 1.0f);

    // Corners, one picture mirrored into each corner.
    drawer.drawImage(L"ArenaCornerBack", {28, 60}, {1, 1}, borderColour, 1.0f);
    drawer.drawImage(L"ArenaCornerBack", {w - 28, 60}, {-1, 1}, borderColour, 1.0f);
    drawer.drawImage(L"ArenaCornerBack", {28, h - 28}, {1, -1}, borderColour, 1.0f);
    drawer.drawImage(L"ArenaCornerBack", {w - 28, h - 28}, {-1, -1}, borderColour, 1.0f);
    drawer.drawImage(L"ArenaCornerLine", {30, 62}, {1, 1}, accentColourA, 1.0f);
    drawer.drawImage(L"ArenaCornerLine", {w - 30, 62}, {-1, 1}, accentColourB, 1.0f);
    drawer.drawImage(L"ArenaCornerLine", {30, h - 30}, {1, -1}, accentColourA, 1.0f);
    drawer.drawImage(L"ArenaCornerLine", {w - 30, h - 30}, {-1, -1}, accentColourB, 1.0f);
}
