/*
 * Moves a zombie each update: at random intervals it records the offset to the nearest tank as its
 * goal, steers its unit direction part of the way towards that goal, and steps along it at a speed
 * fields may scale. Collisions push it out of walls and the MAD button, hand it to fields, and
 * kill it on deadly kinds once the rising countdown has run out; canCollideWith applies the same
 * rising rule, so rising zombies are not offered deadly contacts.
 */
#include "src/game/creatures/Zombie.h"

#include <cmath>

#include "drawing/SpriteList.h"
#include "src/game/EntityKind.h"
#include "src/game/GameConstants.h"
#include "src/game/MatchWorld.h"
#include "src/game/Puddle.h"
#include "src/game/Tank.h"
#include "src/game/creatures/CreatureMath.h"

using namespace creatures;

namespace {
/// The kinds that kill a zombie once it has risen.
bool isDeadly(EntityKind kind) {
    return kind == EntityKind::Tank || kind == EntityKind::Bullet || kind == EntityKind::Bee ||
           kind == EntityKind::Mine || kind == EntityKind::Shockwave;
}
} // namespace

// The goal stays zero until the first update, which looks for a tank at once since retargetTimer
// starts at 0.
Zombie::Zombie(TwoFloats position, const ThreeFloats& zombieColour, RandomStream& random)
    : NPC(EntityKind::Zombie, position), direction(randomUnitVector(random)), colour(zombieColour) {}

bool Zombie::canCollideWith(EntityKind otherKind) const {
    if (otherKind == EntityKind::Wall || otherKind == EntityKind::MADButton || otherKind == EntityKind::Puddle) {
        return true;
    }
    return risingTimer <= 0 && isDeadly(otherKind);
}

// Treats the solid as a circle: the zombie moves straight away from its centre until the centres
// are the solid's radius plus kZombieWallGap apart. Example: radius 20, gap 2 and centres 15 apart
// give an overlap of 7, a 7-pixel push.
void Zombie::pushOutOf(const Collidable& solid) {
    const TwoFloats apart = vec::sub(solid.getPosition(), getPosition());
    const TwoFloats n = vec::unit(apart);
    const float overlap = (solid.getRadius() + kZombieWallGap) - vec::length(apart);
    x -= n.x * overlap;
    y -= n.y * overlap;
}

bool Zombie::collide(std::shared_ptr<Collidable>& other, MatchWorld& world) {
    const EntityKind otherKind = other->kind;
    if (otherKind == EntityKind::Wall || otherKind == EntityKind::MADButton) {
        pushOutOf(*other);
    } else if (isDeadly(otherKind)) {
        // A count below 1 is the same test as canCollideWith's count of at most 0.
        if (risingTimer < 1) dead = true;
    } else if (otherKind == EntityKind::Puddle) {
        // A field keeps a zombie standing in it alive, even against a hit earlier in the same pass.
        dead = false;
        static_cast<Puddle&>(*other).onZombie(*this, world);
    }
    return false;
}

void Zombie::lookForTank(MatchWorld& world) {
    // The countdown is reset first, so the next look comes after a fresh random delay even when
    // there are no tanks.
    retargetTimer = world.randomInt(kZombieRetargetSpread) + kZombieRetargetBase;
    if (world.tanks.empty()) return;
    // Every tank counts, even a dead one parked outside the arena.
    const Tank* nearest = world.tanks.front().get();
    float nearestDistance = kZombieTankSearchLimit;
    for (const auto& tank : world.tanks) {
        const float d = std::sqrt(distanceSquared(getPosition(), tank->getPosition()));
        if (d < nearestDistance) {
            nearest = tank.get();
            nearestDistance = d;
        }
    }
    goal = vec::sub(nearest->getPosition(), getPosition());
}

void Zombie::update(MatchWorld& world) {
    if (retargetTimer > 0) {
        retargetTimer -= 1;
    } else {
        lookForTank(world);
    }
    // The direction moves a share of the way towards goal and is renormalised; goal is a raw
    // offset, so its length sets how hard the direction is pulled.
    direction = vec::unit(vec::add(direction, vec::scale(vec::sub(goal, direction), kZombieTurnShare)));
    if (vec::length(vec::sub(goal, direction)) < kZombieSettled) direction = goal;
    x += speedFactor * direction.x;
    y += speedFactor * direction.y;
    // Resetting after the step makes each field slowdown last one step.
    speedFactor = 1.0f;
    if (risingTimer > 0) risingTimer -= 1;
}

void Zombie::addSprites(SpriteList& sprites) const {
    const float angle = std::atan2(direction.x, -direction.y) + game::kPi;
    sprites.add(L"ZombieBottom", {x - kZombieBottomPivot.x, y - kZombieBottomPivot.y}, angle, kZombieBottomPivot,
                kCreatureShadow, 1.0f);
    sprites.add(L"ZombieTop", {x - kZombieTopPivot.x, y - kZombieTopPivot.y}, angle, kZombieTopPivot, colour, 1.0f);
}
