#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Zombie spawner mines!" Exploding mines leave a zombie spawner.
class ZombieSpawnerMines : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
