#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Speed field mines!" Exploding mines leave a field that doubles speeds.
class SpeedFieldCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
