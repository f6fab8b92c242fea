#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Bouncing bullets!" Bullets fired from now on bounce off walls.
class BouncingBulletCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
