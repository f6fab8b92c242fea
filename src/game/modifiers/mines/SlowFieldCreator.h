#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Slow field mines!" Exploding mines leave a field that halves speeds.
class SlowFieldCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
