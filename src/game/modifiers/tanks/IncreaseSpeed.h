#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Increase speed!" Every tank drives and turns faster.
class IncreaseSpeed : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
