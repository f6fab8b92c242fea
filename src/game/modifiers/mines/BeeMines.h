#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// Releases 8 to 11 bees of the mine's colour where it exploded.
class BeeMinesTrigger : public MineTrigger {
public:
    void trigger(std::shared_ptr<Mine> mine, MatchWorld& world) override;
};

/// "Bee mines!" Exploding mines release a swarm of bees.
class BeeMines : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
