#include "src/game/modifiers/mines/ZombieSpawnerMines.h"

#include "src/game/modifiers/mines/ZombieSpawnerMinesTrigger.h"
#include "src/game/GamePlayState.h"

void ZombieSpawnerMines::apply(GamePlayState& state) {
    state.mineTriggers.push_back(std::make_shared<ZombieSpawnerMinesTrigger>());
}
