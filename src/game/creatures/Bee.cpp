#include "src/game/creatures/Bee.h"

#include <cmath>

#include "drawing/Drawer.h"
#include "src/game/EntityKind.h"
#include "src/game/GameConstants.h"
#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"
#include "src/game/creatures/CreatureMath.h"

using namespace creatures;

namespace {
TwoFloats startNear(TwoFloats home) {
    const float theta = randomUnit() * game::kTwoPi;
    const float rho = randomUnit() * kBeeSpawnSpread;
    return {home.x + std::sin(theta) * rho, home.y + std::cos(theta) * rho};
}

int firstWingFrame() {
    return 1 - static_cast<int>(-randomUnit() * 4.9999f);
}
} // namespace

Bee::Bee(TwoFloats homePoint, const ThreeFloats& beeColour)
    : NPC(EntityKind::Bee, startNear(homePoint)), home(homePoint), velocity(randomUnitVector()),
      wander(randomUnitVector()), colour(beeColour), wingTimer(firstWingFrame()) {}

bool Bee::canCollideWith(EntityKind otherKind) const {
    return otherKind == EntityKind::Tank || otherKind == EntityKind::Bullet || otherKind == EntityKind::Zombie;
}

bool Bee::collide(std::shared_ptr<Collidable>& other, GamePlayState&) {
    const EntityKind otherKind = other->kind;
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
    velocity = wander;
    wander = headingTowards(getPosition(), locked->getPosition());
    return true;
}

void Bee::lookForTarget(GamePlayState& state) {
    for (const auto& tank : state.tanks) {
        if (sameColour(tank->colour, colour)) continue;
        if (distanceSquared(getPosition(), tank->getPosition()) > kBeeSenseRange * kBeeSenseRange) continue;
        target = tank;
        velocity = wander;
        wander = headingTowards(getPosition(), tank->getPosition());
        return;
    }
}

void Bee::drift() {
    if (distanceSquared(getPosition(), home) > kBeeLeash * kBeeLeash) wander = vec::unit(vec::sub(home, getPosition()));
    velocity = vec::unit(vec::add(velocity, vec::scale(vec::sub(wander, velocity), kBeeSteering)));
    if (vec::length(vec::sub(wander, velocity)) < kBeeSettled) wander = randomUnitVector();
}

void Bee::update(GamePlayState& state) {
    if (!chaseTarget()) {
        lookForTarget(state);
        drift();
    }
    const float speed = target.expired() ? 1.0f : kBeeChaseSpeed;
    x += velocity.x * speed;
    y += velocity.y * speed;
    wingTimer -= 1;
    if (wingTimer == 0) wingTimer = kBeeWingFrames;
}

void Bee::draw(Drawer& drawer, float) {
    const bool wingsDown = wingTimer < kBeeWingsDownBelow;
    const TwoFloats pivot = wingsDown ? kBeeWingsDownPivot : kBeeWingsUpPivot;
    const float angle = std::atan2(velocity.x, -velocity.y);
    drawer.drawRotatedImage(wingsDown ? L"Bee1" : L"Bee0", {x - pivot.x, y - pivot.y}, angle, pivot, {1.0f, 1.0f},
                            colour, 1.0f);
}
