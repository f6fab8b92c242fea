#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Shockwave shots!" Dying bullets leave a shockwave.
class BulletShockwaveDeathCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
