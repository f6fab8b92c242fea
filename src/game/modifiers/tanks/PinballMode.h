#pragma once

#include "src/game/hooks/ModifierHooks.h"

/// Kicks the tank away from whatever it touches; with no recoil, only walls kick it.
class PinballMode : public TankCollisionModifier {
public:
    void onCollision(Tank& tank, GamePlayState& state, std::shared_ptr<Collidable>& other) override;
};
