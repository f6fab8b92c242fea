#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Cardinal shot!" Every living tank also fires to its sides and back.
class CardinalDispenserCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
