#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// After laying a mine the tank trades places with a random other living tank.
class SwapTankPositionsTrigger : public SecondaryModifier {
public:
    void onSecondary(Tank& tank, MatchWorld& world) override;
};

/// "Secondary swap positions!" Laying a mine swaps places with another living tank.
class SwapTankPositions : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
