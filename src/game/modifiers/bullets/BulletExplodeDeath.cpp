#include "src/game/modifiers/bullets/BulletExplodeDeath.h"

#include <cmath>

#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"

namespace {
/// Bullets younger than this (fired point-blank) do not explode.
constexpr float kMinimumAge = 16.0f;
/// The fan starts this far behind the bullet, back along its course.
constexpr float kFanSetBack = 12.0f;
constexpr int kFanBullets = 8;
constexpr float kFanStep = 0.39269909f;
} // namespace

void BulletExplodeDeath::onDeath(Bullet& bullet, MatchWorld& world) {
    if (bullet.age < kMinimumAge) return;
    const TwoFloats d = bullet.direction;
    const TwoFloats origin{bullet.x - kFanSetBack * d.x, bullet.y - kFanSetBack * d.y};
    // Read back as a tank angle, the course comes out mirrored in x, so the fan of 157.5° starts
    // at the mirrored course and turns clockwise from there.
    float a = std::atan2(d.x, d.y);
    for (int i = 0; i < kFanBullets; ++i) {
        world.addBullet(origin, {-std::sin(a), std::cos(a)}, bullet.colour, bullet.ownerName);
        a += kFanStep;
    }
}

namespace {
/// The one maker of BulletExplodeDeath modifiers; the bullet factory keeps a plain pointer to it.
BulletDeathCreator<BulletExplodeDeath> bulletExplodeDeaths;
} // namespace

void BulletExplodeDeathCreator::apply(MatchWorld& world) {
    world.bulletFactory.addDeathCreator(&bulletExplodeDeaths);
}
