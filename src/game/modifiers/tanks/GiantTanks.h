#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Giant tanks!" Every tank grows to twice its size and turns half as fast.
class GiantTanks : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
