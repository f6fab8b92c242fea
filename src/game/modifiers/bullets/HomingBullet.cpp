#include "src/game/modifiers/bullets/HomingBullet.h"

#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"
#include "src/game/Vector2.h"

namespace {
constexpr float kMaxStrength = 0.75f;
constexpr float kMaxRamp = 0.04f;
constexpr float kRampStep = 0.0002f;
/// Tanks this far away or further are not chased.
constexpr float kSearchRange = 10000.0f;

/// The nearest living tank not fired by the bullet's owner; the earlier one on a tie.
const Tank* nearestEnemy(const Bullet& bullet, const MatchWorld& world) {
    const Tank* nearest = nullptr;
    float best = kSearchRange;
    for (const auto& tank : world.tanks) {
        if (tank->isDead() || tank->playerName == bullet.ownerName) continue;
        const float distance = vec::length(vec::sub(tank->getPosition(), bullet.getPosition()));
        if (distance < best) {
            best = distance;
            nearest = tank.get();
        }
    }
    return nearest;
}
} // namespace

void HomingBullet::steer(TwoFloats& heading, Bullet& bullet, MatchWorld& world) {
    if (const Tank* target = nearestEnemy(bullet, world)) {
        const TwoFloats toTarget = vec::unit(vec::sub(target->getPosition(), bullet.getPosition()));
        heading = vec::unit(
            {heading.x + strength * (toTarget.x - heading.x), heading.y + strength * (toTarget.y - heading.y)});
    }
    if (strength < kMaxStrength) {
        strength += strengthRamp;
        if (strength > kMaxStrength) strength = kMaxStrength;
    }
    if (strengthRamp < kMaxRamp) strengthRamp += kRampStep;
}

namespace {
/// The one maker of HomingBullet modifiers; the bullet factory keeps a plain pointer to it.
BulletDirectionCreator<HomingBullet> homingBullets;
} // namespace

void HomingBulletCreator::apply(MatchWorld& world) {
    world.bulletFactory.addDirectionCreator(&homingBullets);
}
