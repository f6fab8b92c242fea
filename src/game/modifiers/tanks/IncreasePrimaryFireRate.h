#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Increase primary rate!" Every tank fires more often.
class IncreasePrimaryFireRate : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
