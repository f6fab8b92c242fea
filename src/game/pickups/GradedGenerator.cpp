#include "src/game/pickups/GradedGenerator.h"

#include "src/game/MatchWorld.h"

GradedGenerator::GradedGenerator(const ModifierRegistry& source) : registry(source) {
    for (int grade = 0; grade < kLevels; ++grade) leftAtGrade[grade] = static_cast<int>(registry.graded.count(grade));
    // Grades without any effect would otherwise hold the level forever.
    while (level < kLevels && leftAtGrade[level] <= 0) ++level;
}

std::wstring GradedGenerator::drawAtLevel(RandomStream& random) {
    std::wstring name = registry.pickGraded(level, random);
    // The level's count falls whatever grade the draw came from, so each level lasts a fixed number of draws.
    leftAtGrade[level] -= 1;
    while (level < kLevels && leftAtGrade[level] <= 0) ++level;
    return name;
}

void GradedGenerator::spawnInitial(MatchWorld& world, int count) {
    for (int i = 0; i < count && level < kLevels; ++i) world.spawnPickup(drawAtLevel(world.randomStream()));
}

void GradedGenerator::spawnReplacement(MatchWorld& world) {
    if (level >= kLevels) return;
    const std::wstring name = drawAtLevel(world.randomStream());
    if (!name.empty()) world.spawnPickup(name);
}
