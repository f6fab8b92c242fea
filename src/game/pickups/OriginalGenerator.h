#pragma once

#include "src/game/pickups/PickupGenerator.h"
#include "src/game/modifiers/ModifierRegistry.h"

/// Any effect whose prerequisite has been drawn, until every effect is used up.
class OriginalGenerator : public PickupGenerator {
public:
    explicit OriginalGenerator(const ModifierRegistry& source) : registry(source) {}
    void spawnInitial(GamePlayState& state, int count) override;
    void spawnReplacement(GamePlayState& state) override;

    ModifierRegistry registry;
};
