#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Three-way shot!" Every living tank also fires two shots either side of its heading.
class ThreeWayDispenserCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
