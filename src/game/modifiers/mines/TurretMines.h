#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// Leaves a turret of the mine's colour where it exploded.
class TurretMinesTrigger : public MineTrigger {
public:
    void trigger(std::shared_ptr<Mine> mine, MatchWorld& world) override;
};

/// "Turret mines!" Exploding mines leave a turret.
class TurretMines : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
