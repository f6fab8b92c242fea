#pragma once

#include "src/game/hooks/ModifierHooks.h"

/// Releases 8 to 11 bees of the mine's colour where it exploded.
class BeeMinesTrigger : public MineTrigger {
public:
    void trigger(std::shared_ptr<Mine> mine, GamePlayState& state) override;
};
