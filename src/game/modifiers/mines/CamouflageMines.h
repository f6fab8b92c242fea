#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Camouflage mines!" Mines look like pickups.
class CamouflageMines : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
