#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Regenerating armour!" Every tank slowly regains armour.
class RegeneratingHealth : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
