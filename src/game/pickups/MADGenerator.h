#pragma once

#include "src/game/pickups/PickupGenerator.h"
#include "src/game/modifiers/ModifierRegistry.h"

/// Effects up to grade 2 and a MAD button in the middle of the arena; pressing the button
/// lets every grade through and tops the arena up to two pickups.
class MADGenerator : public PickupGenerator {
public:
    explicit MADGenerator(const ModifierRegistry& source) : registry(source) {}
    void spawnInitial(GamePlayState& state, int count) override;
    void spawnReplacement(GamePlayState& state) override;
    void madButtonPressed(GamePlayState& state) override;

    ModifierRegistry registry;
    int maxGrade = 2;
};
