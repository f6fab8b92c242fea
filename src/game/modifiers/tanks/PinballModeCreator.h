#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Pinball mode!" Tanks are kicked away from whatever they touch.
class PinballModeCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
