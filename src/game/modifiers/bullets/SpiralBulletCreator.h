#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Spiral shots!" Bullets curl into a widening spiral.
class SpiralBulletCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
