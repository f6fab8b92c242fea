#pragma once

#include "src/game/hooks/ModifierHooks.h"

/// Leaves a zombie spawner of the mine's colour where it exploded.
class ZombieSpawnerMinesTrigger : public MineTrigger {
public:
    void trigger(std::shared_ptr<Mine> mine, GamePlayState& state) override;
};
