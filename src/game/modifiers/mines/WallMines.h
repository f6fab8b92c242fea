#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// Leaves a permanent wall where the mine exploded.
class WallMinesTrigger : public MineTrigger {
public:
    void trigger(std::shared_ptr<Mine> mine, MatchWorld& world) override;
};

/// "Wall mines!" Exploding mines leave a wall.
class WallMines : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
