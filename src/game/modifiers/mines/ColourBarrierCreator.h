#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Colour barrier mines!" Exploding mines leave a barrier only their own colour passes.
class ColourBarrierCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
