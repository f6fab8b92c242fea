#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Mine diarrhea!" Every tank lays mines by itself whenever it can.
class DiarrheaMines : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
