#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Shots collect pickups!" Bullets collect pickups (and press the MAD button).
class BulletsCollectPickups : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
