/*
 * Moves a bee each update. While its target tank still exists and stays within kBeeSenseRange, the
 * bee keeps chasing it; otherwise it takes the first tank of another colour in range and drifts
 * around its home. velocity gives the direction of travel, at 1 unit per update while idle and
 * kBeeChaseSpeed while a target is held, and wander is the heading it turns towards. The target is
 * held weakly, and relink replaces it through the given remap.
 */
#include "src/game/creatures/Bee.h"

#include <cmath>

#include "drawing/SpriteList.h"
#include "src/game/EntityKind.h"
#include "src/game/EntityRemap.h"
#include "src/game/GameConstants.h"
#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"
#include "src/game/creatures/CreatureMath.h"

using namespace creatures;

namespace {
// The distance is uniform along the radius, not over the area, so starting points crowd towards
// home.
TwoFloats startNear(TwoFloats home, RandomStream& random) {
    const float theta = random.unit() * game::kTwoPi;
    const float rho = random.unit() * kBeeSpawnSpread;
    return {home.x + std::sin(theta) * rho, home.y + std::cos(theta) * rho};
}

// For unit() in [0, 1), the product lies in (−4.9999, 0] and truncates to 0 down to −4, giving a
// first frame of 1 to 5. For example, 0.5 gives −2.49995, which truncates to −2, so the first
// frame is 3.
int firstWingFrame(RandomStream& random) {
    return 1 - static_cast<int>(-random.unit() * 4.9999f);
}
} // namespace

Bee::Bee(TwoFloats homePoint, const ThreeFloats& beeColour, RandomStream& random)
    : NPC(EntityKind::Bee, startNear(homePoint, random)), home(homePoint), velocity(randomUnitVector(random)),
      wander(randomUnitVector(random)), colour(beeColour), wingTimer(firstWingFrame(random)) {}

void Bee::relink(const EntityRemap& copies) {
    target = copies.follow(target);
}

bool Bee::canCollideWith(EntityKind otherKind) const {
    return otherKind == EntityKind::Tank || otherKind == EntityKind::Bullet || otherKind == EntityKind::Zombie;
}

bool Bee::collide(std::shared_ptr<Collidable>& other, MatchWorld&) {
    const EntityKind otherKind = other->kind;
    // Zombies are accepted by canCollideWith but get no reaction here, and the return is false.
    if ((otherKind == EntityKind::Tank && !sameColour(other->getColour(), colour)) || otherKind == EntityKind::Bullet) {
        dead = true;
    }
    return false;
}

bool Bee::chaseTarget() {
    const auto locked = target.lock();
    if (!locked || distanceSquared(getPosition(), locked->getPosition()) > kBeeSenseRange * kBeeSenseRange) {
        target.reset();
        return false;
    }
    // The new heading takes effect one update late: this update flies along the old wander, and
    // wander is then aimed at the target's current position.
    velocity = wander;
    wander = headingTowards(getPosition(), locked->getPosition());
    return true;
}

void Bee::lookForTarget(MatchWorld& world) {
    for (const auto& tank : world.tanks) {
        // Takes the first qualifying tank in the world's order, not the nearest.
        if (sameColour(tank->colour, colour)) continue;
        if (distanceSquared(getPosition(), tank->getPosition()) > kBeeSenseRange * kBeeSenseRange) continue;
        target = tank;
        velocity = wander;
        wander = headingTowards(getPosition(), tank->getPosition());
        return;
    }
}

void Bee::drift(RandomStream& random) {
    if (distanceSquared(getPosition(), home) > kBeeLeash * kBeeLeash) wander = vec::unit(vec::sub(home, getPosition()));
    // Steers 10 % of the way towards wander and renormalises, so velocity keeps unit length while
    // it turns.
    velocity = vec::unit(vec::add(velocity, vec::scale(vec::sub(wander, velocity), kBeeSteering)));
    if (vec::length(vec::sub(wander, velocity)) < kBeeSettled) wander = randomUnitVector(random);
}

void Bee::update(MatchWorld& world) {
    if (!chaseTarget()) {
        lookForTarget(world);
        drift(world.randomStream());
    }
    // A target found by lookForTarget during this update already gives chase speed.
    const float speed = target.expired() ? 1.0f : kBeeChaseSpeed;
    x += velocity.x * speed;
    y += velocity.y * speed;
    wingTimer -= 1;
    // The timer cycles from 5 down to 1, and the wings-down frame shows at 1 and 2, two of every
    // five updates.
    if (wingTimer == 0) wingTimer = kBeeWingFrames;
}

void Bee::addSprites(SpriteList& sprites) const {
    const bool wingsDown = wingTimer < kBeeWingsDownBelow;
    const TwoFloats pivot = wingsDown ? kBeeWingsDownPivot : kBeeWingsUpPivot;
    // atan2(x, −y) gives 0 for a bee flying towards negative y.
    const float angle = std::atan2(velocity.x, -velocity.y);
    sprites.add(wingsDown ? L"Bee1" : L"Bee0", {x - pivot.x, y - pivot.y}, angle, pivot, colour, 1.0f);
}
