/*
 * Implements the button that breaks after four bullet hits and then can be pressed. Collisions
 * count glass hits, with a world announcement each time. Once the glass is broken, a tank can
 * press the button, or a bullet can when setBulletsCanPress was called, and the presser's colour
 * is stored. Each update cycles the button's colour through random bright hues and turns its
 * spokes faster with more hits. hslToRgb does the HSL to RGB conversion for that colour cycle.
 */
#include "src/game/MADButton.h"

#include <cmath>

#include "src/game/MatchWorld.h"
#include "src/game/Vector2.h"
#include "drawing/Drawer.h"
#include "helper/Random.h"

namespace {
// Gives one RGB channel from the hue offset t, after wrapping t into 0..1.
float hueToChannel(float p, float q, float t) {
    if (t < 0.0f) t += 1.0f;
    if (t > 1.0f) t -= 1.0f;
    if (t < 1.0f / 6.0f) return p + (q - p) * 6.0f * t;
    if (t < 0.5f) return q;
    if (t < 2.0f / 3.0f) return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}
} // namespace

ThreeFloats hslToRgb(float hue, float saturation, float lightness) {
    // With no saturation all three channels equal the lightness.
    if (saturation == 0.0f) return {lightness, lightness, lightness};
    const float q =
        lightness < 0.5f ? lightness * (1.0f + saturation) : lightness + saturation - lightness * saturation;
    const float p = 2.0f * lightness - q;
    // Hue 0, saturation 1, lightness 0.5 gives q = 1 and p = 0. Red (t = 1/3) returns q = 1, green
    // (t = 0) returns 0, and blue (t wraps to 2/3) returns p = 0, so the result is {1, 0, 0}.
    return {hueToChannel(p, q, hue + 1.0f / 3.0f), hueToChannel(p, q, hue), hueToChannel(p, q, hue - 1.0f / 3.0f)};
}

MADButton::MADButton(const MADButton& other)
    : Collidable(other), hits(other.hits), colour(other.colour), colourTween(&colour, other.colourTween.rate),
      bulletsCanPress(other.bulletsCanPress), pressed(other.pressed), presserColour(other.presserColour),
      baseColour(other.baseColour), spokeAngle(other.spokeAngle) {
    colourTween.start = other.colourTween.start;
    colourTween.end = other.colourTween.end;
    colourTween.progress = other.colourTween.progress;
    colourTween.delay = other.colourTween.delay;
}

bool MADButton::canCollideWith(EntityKind otherKind) const {
    // While the glass holds, everything collides with the button.
    if (hits < kHitsToBreak) return true;
    return otherKind == EntityKind::Tank || (bulletsCanPress && otherKind == EntityKind::Bullet);
}

bool MADButton::collide(std::shared_ptr<Collidable>& other, MatchWorld& world) {
    const EntityKind otherKind = other->kind;
    if (hits < kHitsToBreak) {
        if (otherKind == EntityKind::Bullet) {
            // Only bullets crack the glass. A tank touching intact glass does not press the
            // button.
            hits += 1;
            world.announce(GameEvent::GlassCracked, getPosition());
        }
    } else if (otherKind == EntityKind::Tank || (otherKind == EntityKind::Bullet && bulletsCanPress)) {
        presserColour = other->getColour();
        pressed = true;
    }
    return true;
}

void MADButton::update(TwoFloats, TwoFloats) {
    if (colourTween.isFinished()) {
        // Only the look: the shared stream, so the button's colours cannot change the match.
        colourTween.tweenTo(hslToRgb(randomUnit(), 0.8f, 0.66f));
    } else {
        colourTween.update(1.0f);
    }
    // Grows from 0.0025 per update with no hits to 0.02 with four hits.
    spokeAngle += static_cast<float>(hits) * 0.25f * 0.0175f + 0.0025f;
    if (spokeAngle > game::kTwoPi) spokeAngle -= game::kTwoPi;
}

void MADButton::draw(Drawer& drawer, float, const ThreeFloats& accentColourA, const ThreeFloats& accentColourB,
                     const ThreeFloats& borderColour, const ThreeFloats& backgroundColour) {
    const TwoFloats one{1.0f, 1.0f};
    // The button's horizontal position blends between the two accent colours.
    const float t = x / drawer.getDrawingAreaSize()[0];
    const ThreeFloats shade = vec::mix(accentColourA, accentColourB, t);
    if (hits > 0) {
        // The spoke scale grows by 0.1875 per hit: one hit gives 0.4375 and four give 1.0.
        const float s = 0.25f + static_cast<float>(hits) * 0.25f * 0.75f;
        drawer.drawRotatedImage(L"RadialSpokes", {x - 256.0f * s, y - 256.0f * s}, spokeAngle, {256.0f, 256.0f}, {s, s},
                                colour, 0.75f);
    }
    drawer.drawImage(L"MADButtonFloor", {x - 27.5f, y - 27.5f}, one, backgroundColour, 1.0f);
    drawer.drawImage(L"MADButtonBottom", {x - 15.0f, y - 15.5f}, one, borderColour, 1.0f);
    drawer.drawImage(L"MADButtonTop", {x - 18.5f, y - 19.5f}, one, {shade.y, shade.z, shade.x}, 1.0f);
    if (hits < kHitsToBreak) {
        static const wchar_t* const glass[] = {L"MADButtonGlass", L"MADButtonCracks1", L"MADButtonCracks2",
                                               L"MADButtonCracks3"};
        // Reached only with 0..3 hits, so the index stays inside the four glass images.
        drawer.drawImage(glass[hits], {x - 27.5f, y - 27.5f}, one, game::kWhite, 1.0f);
        drawer.drawImage(L"MADButtonWall", {x - 30.0f, y - 30.0f}, one, shade, 1.0f);
    }
}
