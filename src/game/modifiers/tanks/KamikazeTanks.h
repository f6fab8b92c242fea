#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Kamikaze tanks!" Tanks that ram each other explode and lose armour.
class KamikazeTanks : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
