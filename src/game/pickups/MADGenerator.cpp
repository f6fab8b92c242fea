#include "src/game/pickups/MADGenerator.h"

#include "src/game/GamePlayState.h"

namespace {
constexpr int kChaosGrade = 3;
constexpr size_t kChaosPickups = 2;
} // namespace

void MADGenerator::spawnInitial(GamePlayState& state, int count) {
    for (int i = 0; i < count; ++i) state.spawnPickup(registry.pickGraded(maxGrade));
    const TwoFloats area = state.getAreaSize();
    if (!state.madButton) state.addMADButton({area.x * 0.5f, area.y * 0.5f});
}

void MADGenerator::spawnReplacement(GamePlayState& state) {
    const std::wstring name = registry.pickGraded(maxGrade);
    if (!name.empty()) state.spawnPickup(name);
}

void MADGenerator::madButtonPressed(GamePlayState& state) {
    maxGrade = kChaosGrade;
    for (size_t present = state.pickups.size(); present < kChaosPickups; ++present) spawnReplacement(state);
}
