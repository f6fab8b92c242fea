#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Healing field mines!" Exploding mines leave a field that heals tanks.
class HealingFieldCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
