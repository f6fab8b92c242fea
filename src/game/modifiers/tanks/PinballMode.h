#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// Kicks the tank away from whatever it touches; with no recoil, only walls kick it.
class PinballMode : public TankCollisionModifier {
public:
    void onCollision(Tank& tank, MatchWorld& world, std::shared_ptr<Collidable>& other) override;
};

/// "Pinball mode!" Tanks are kicked away from whatever they touch.
class PinballModeCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
