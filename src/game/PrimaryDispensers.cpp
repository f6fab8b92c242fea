/*
 * Turns one press of the primary control into bullets. Each dispenser announces its pattern, calls
 * shoot once per direction and returns whether the tank recoils. Angles are in radians and map to
 * the direction (−sin φ, cos φ), so φ = 0 points along +y.
 */
#include "src/game/PrimaryDispensers.h"

#include <cmath>

#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"

namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr float kEighthPi = 0.3926991f;
constexpr float kQuarterPi = 0.7853982f;

/// One bullet leaving the tank's rim at angle phi.
void shoot(Tank& tank, MatchWorld& world, float phi) {
    const TwoFloats direction{-std::sin(phi), std::cos(phi)};
    // The bullet starts 6 units beyond the tank's radius, outside the tank.
    const float offset = tank.radius + 6.0f;
    world.firePrimary({tank.x + direction.x * offset, tank.y + direction.y * offset}, direction, tank.colour,
                      tank.playerName);
}
} // namespace

bool SingleShotDispenser::fire(Tank& tank, MatchWorld& world) {
    world.announce(GameEvent::SingleShot, tank.getPosition());
    shoot(tank, world, tank.angle);
    return true;
}

bool ThreeWayDispenser::fire(Tank& tank, MatchWorld& world) {
    world.announce(GameEvent::ThreeWayShot, tank.getPosition());
    // Only the two side shots are fired here, at the heading ± 0.2.
    shoot(tank, world, tank.angle - 0.2f);
    shoot(tank, world, tank.angle + 0.2f);
    return true;
}

bool CardinalDispenser::fire(Tank& tank, MatchWorld& world) {
    world.announce(GameEvent::CardinalShot, tank.getPosition());
    float phi = tank.angle;
    // Three quarter turns fire at heading + π/2, + π and + 3π/2, leaving out the heading itself.
    for (int k = 0; k < 3; ++k) {
        phi += kHalfPi;
        shoot(tank, world, phi);
    }
    return false;
}

bool EightWayDispenser::fire(Tank& tank, MatchWorld& world) {
    world.announce(GameEvent::EightWayShot, tank.getPosition());
    // Starting π/8 off the heading and stepping by π/4 gives shots at π/8, 3π/8, … up to 15π/8.
    // None of them lies along the heading or a quarter turn from it.
    float phi = tank.angle + kEighthPi;
    for (int k = 0; k < 8; ++k) {
        shoot(tank, world, phi);
        phi += kQuarterPi;
    }
    return false;
}
