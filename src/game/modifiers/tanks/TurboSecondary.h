#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Secondary turbo!" Laying a mine gives a burst of speed.
class TurboSecondary : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
