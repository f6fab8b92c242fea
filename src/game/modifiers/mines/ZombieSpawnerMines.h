#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// Leaves a zombie spawner of the mine's colour where it exploded.
class ZombieSpawnerMinesTrigger : public MineTrigger {
public:
    void trigger(std::shared_ptr<Mine> mine, MatchWorld& world) override;
};

/// "Zombie spawner mines!" Exploding mines leave a zombie spawner.
class ZombieSpawnerMines : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
