#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Homing shots!" Bullets bend towards the nearest enemy tank.
class HomingBulletCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
