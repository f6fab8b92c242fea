#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Secondary swap positions!" Laying a mine swaps places with another living tank.
class SwapTankPositions : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
