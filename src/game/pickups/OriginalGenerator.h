#pragma once

#include "src/game/pickups/PickupGenerator.h"
#include "src/game/modifiers/ModifierRegistry.h"

/// Any effect whose prerequisite has been drawn, until every effect is used up.
class OriginalGenerator : public PickupGenerator {
public:
    explicit OriginalGenerator(const ModifierRegistry& source) : registry(source) {}
    void spawnInitial(MatchWorld& world, int count) override;
    void spawnReplacement(MatchWorld& world) override;
    std::shared_ptr<PickupGenerator> clone() const override { return std::make_shared<OriginalGenerator>(*this); }

    ModifierRegistry registry;
};
