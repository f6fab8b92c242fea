#pragma once

#include "src/game/pickups/PickupGenerator.h"
#include "src/game/modifiers/ModifierRegistry.h"

/// Effects up to grade 2 and a MAD button in the middle of the arena; pressing the button
/// lets every grade through and tops the arena up to two pickups.
class MADGenerator : public PickupGenerator {
public:
    explicit MADGenerator(const ModifierRegistry& source) : registry(source) {}
    void spawnInitial(MatchWorld& world, int count) override;
    void spawnReplacement(MatchWorld& world) override;
    void madButtonPressed(MatchWorld& world) override;
    std::shared_ptr<PickupGenerator> clone() const override { return std::make_shared<MADGenerator>(*this); }

    ModifierRegistry registry;
    int maxGrade = 2;
};
