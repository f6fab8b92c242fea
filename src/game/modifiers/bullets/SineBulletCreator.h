#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Tadpole shots!" Bullets wiggle either side of their course.
class SineBulletCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
