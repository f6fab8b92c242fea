#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Increase secondary rate!" Every tank lays mines more often.
class IncreaseSecondaryFireRate : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
