#include "src/game/modifiers/bullets/SpiralBullet.h"

#include <cmath>

#include "src/game/MatchWorld.h"

namespace {
constexpr float kMaxStep = 0.04f;
constexpr float kStepGrowth = 0.001f;
} // namespace

void SpiralBullet::steer(TwoFloats& heading, Bullet&, MatchWorld&) {
    const float a = std::atan2(heading.x, heading.y) + angleOffset;
    heading = {std::sin(a), std::cos(a)};
    angleOffset += angleStep;
    if (angleStep < kMaxStep) angleStep += kStepGrowth;
}

namespace {
/// The one maker of SpiralBullet modifiers; the bullet factory keeps a plain pointer to it.
BulletDirectionCreator<SpiralBullet> spiralBullets;
} // namespace

void SpiralBulletCreator::apply(MatchWorld& world) {
    world.bulletFactory.addDirectionCreator(&spiralBullets);
}
