#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Bee mines!" Exploding mines release a swarm of bees.
class BeeMines : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
