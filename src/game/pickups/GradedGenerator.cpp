#include "src/game/pickups/GradedGenerator.h"

#include "src/game/GamePlayState.h"

GradedGenerator::GradedGenerator(const ModifierRegistry& source) : registry(source) {
    for (int grade = 0; grade < kLevels; ++grade) leftAtGrade[grade] = static_cast<int>(registry.graded.count(grade));
    // Grades without any effect would otherwise hold the level forever.
    while (level < kLevels && leftAtGrade[level] <= 0) ++level;
}

std::wstring GradedGenerator::drawAtLevel() {
    std::wstring name = registry.pickGraded(level);
    // The level's count falls whatever grade the draw came from, so each level lasts a fixed number of draws.
    leftAtGrade[level] -= 1;
    while (level < kLevels && leftAtGrade[level] <= 0) ++level;
    return name;
}

void GradedGenerator::spawnInitial(GamePlayState& state, int count) {
    for (int i = 0; i < count && level < kLevels; ++i) state.spawnPickup(drawAtLevel());
}

void GradedGenerator::spawnReplacement(GamePlayState& state) {
    if (level >= kLevels) return;
    const std::wstring name = drawAtLevel();
    if (!name.empty()) state.spawnPickup(name);
}
