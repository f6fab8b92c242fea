#pragma once

#include "src/game/hooks/ModifierHooks.h"

/// After laying a mine the tank trades places with a random other living tank.
class SwapTankPositionsTrigger : public SecondaryModifier {
public:
    void onSecondary(Tank& tank, GamePlayState& state) override;
};
