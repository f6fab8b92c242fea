#include "src/game/PrimaryDispensers.h"

#include <cmath>

#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"

namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr float kEighthPi = 0.3926991f;
constexpr float kQuarterPi = 0.7853982f;

/// One bullet leaving the tank's rim at angle phi.
void shoot(Tank& tank, GamePlayState& state, float phi) {
    const TwoFloats direction{-std::sin(phi), std::cos(phi)};
    const float offset = tank.radius + 6.0f;
    state.firePrimary({tank.x + direction.x * offset, tank.y + direction.y * offset}, direction, tank.colour,
                      tank.playerName);
}
} // namespace

bool SingleShotDispenser::fire(Tank& tank, GamePlayState& state) {
    state.announce(GameEvent::SingleShot, tank.getPosition());
    shoot(tank, state, tank.angle);
    return true;
}

bool ThreeWayDispenser::fire(Tank& tank, GamePlayState& state) {
    state.announce(GameEvent::ThreeWayShot, tank.getPosition());
    shoot(tank, state, tank.angle - 0.2f);
    shoot(tank, state, tank.angle + 0.2f);
    return true;
}

bool CardinalDispenser::fire(Tank& tank, GamePlayState& state) {
    state.announce(GameEvent::CardinalShot, tank.getPosition());
    float phi = tank.angle;
    for (int k = 0; k < 3; ++k) {
        phi += kHalfPi;
        shoot(tank, state, phi);
    }
    return false;
}

bool EightWayDispenser::fire(Tank& tank, GamePlayState& state) {
    state.announce(GameEvent::EightWayShot, tank.getPosition());
    float phi = tank.angle + kEighthPi;
    for (int k = 0; k < 8; ++k) {
        shoot(tank, state, phi);
        phi += kQuarterPi;
    }
    return false;
}
