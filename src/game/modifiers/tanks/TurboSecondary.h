#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// After laying a mine the tank dashes forward for 30 updates.
class TurboSecondaryTrigger : public SecondaryModifier {
public:
    void onSecondary(Tank& tank, MatchWorld& world) override;
};

/// "Secondary turbo!" Laying a mine gives a burst of speed.
class TurboSecondary : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
