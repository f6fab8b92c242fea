#include "src/game/pickups/OriginalGenerator.h"

#include "src/game/GamePlayState.h"

void OriginalGenerator::spawnInitial(GamePlayState& state, int count) {
    for (int i = 0; i < count; ++i) state.spawnPickup(registry.pickRandom());
}

void OriginalGenerator::spawnReplacement(GamePlayState& state) {
    const std::wstring name = registry.pickRandom();
    if (!name.empty()) state.spawnPickup(name);
}
