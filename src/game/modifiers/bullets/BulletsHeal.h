#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Bullets heal!" Bullets heal the tanks they hit, while armour drains away on its own.
class BulletsHeal : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
