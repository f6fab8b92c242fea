#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Eight-way shot!" Every living tank also fires eight shots all around.
class EightWayDispenserCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
