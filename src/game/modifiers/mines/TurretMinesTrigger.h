#pragma once

#include "src/game/hooks/ModifierHooks.h"

/// Leaves a turret of the mine's colour where it exploded.
class TurretMinesTrigger : public MineTrigger {
public:
    void trigger(std::shared_ptr<Mine> mine, GamePlayState& state) override;
};
