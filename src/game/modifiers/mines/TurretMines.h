#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Turret mines!" Exploding mines leave a turret.
class TurretMines : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
