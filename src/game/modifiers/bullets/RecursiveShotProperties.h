#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Recursive shot properties!" Extra bullets of explosions, walls and fields carry the bullet effects too.
class RecursiveShotProperties : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
