#include "src/game/modifiers/bullets/SineBullet.h"

#include <array>
#include <cmath>

#include "src/game/GameConstants.h"
#include "src/game/MatchWorld.h"
#include "src/game/Vector2.h"

namespace {
constexpr int kTableSize = 256;
/// How far, as a share of the course, the bullet swings sideways at most.
constexpr float kSwing = 0.66f;
/// Phase advance per update: one wiggle every 15.15 updates.
constexpr float kPhaseStep = 0.066f;

/// One period of the sine, shared by every tadpole bullet and built with the first of them.
const std::array<float, kTableSize>& sineTable() {
    static const std::array<float, kTableSize> table = [] {
        std::array<float, kTableSize> values{};
        const float twoPi = game::kTwoPi;
        for (int i = 0; i < kTableSize; ++i) {
            values[i] = std::sin(static_cast<float>(i) / static_cast<float>(kTableSize) * twoPi);
        }
        return values;
    }();
    return table;
}
} // namespace

SineBullet::SineBullet() {
    sineTable();
}

void SineBullet::steer(TwoFloats& heading, Bullet&, MatchWorld& world) {
    // The phase is drawn on the first step, from the world's stream: the bullet is made without it.
    if (phase < 0.0f) phase = world.randomUnit();
    const std::array<float, kTableSize>& table = sineTable();
    const float u = phase * static_cast<float>(kTableSize);
    const int i = static_cast<int>(u);
    const float f = u - static_cast<float>(i);
    const float here = table[i % kTableSize];
    const float v = here + f * (table[(i + 1) % kTableSize] - here);
    heading = vec::unit({heading.x + kSwing * v * heading.y, heading.y - kSwing * v * heading.x});
    phase += kPhaseStep;
    if (phase >= 1.0f) phase -= 1.0f;
}

namespace {
/// The one maker of SineBullet modifiers; the bullet factory keeps a plain pointer to it.
BulletDirectionCreator<SineBullet> sineBullets;
} // namespace

void SineBulletCreator::apply(MatchWorld& world) {
    world.bulletFactory.addDirectionCreator(&sineBullets);
}
