#pragma once

#include "src/game/pickups/PickupGenerator.h"
#include "src/game/modifiers/ModifierRegistry.h"

/// Mild effects first: the level rises from grade 0 to grade 3 after as many draws as its
/// grade has effects, and after the last level no more pickups appear.
class GradedGenerator : public PickupGenerator {
public:
    static constexpr int kLevels = 4;

    explicit GradedGenerator(const ModifierRegistry& source);
    void spawnInitial(MatchWorld& world, int count) override;
    void spawnReplacement(MatchWorld& world) override;
    std::shared_ptr<PickupGenerator> clone() const override { return std::make_shared<GradedGenerator>(*this); }

    ModifierRegistry registry;
    int level = 0;
    int leftAtGrade[kLevels] = {};

private:
    /// Draws at the current level and counts the draw against it.
    std::wstring drawAtLevel(RandomStream& random);
};
