#pragma once

#include "src/game/hooks/ModifierHooks.h"

/// Leaves a permanent wall where the mine exploded.
class WallMinesTrigger : public MineTrigger {
public:
    void trigger(std::shared_ptr<Mine> mine, GamePlayState& state) override;
};
