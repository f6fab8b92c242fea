#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Turn-based mode!" The players take turns; the world waits for the current player.
class TurnBasedMode : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
