#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Mine shots!" Dying bullets leave a mine of the shooter's.
class BulletMineDeathCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
