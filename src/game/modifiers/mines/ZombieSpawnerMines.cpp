#include "ZombieSpawnerMines.h"

#include "ZombieSpawnerMinesTrigger.h"
#include "game/GamePlayState.h"

void ZombieSpawnerMines::apply(GamePlayState& state) {
    state.mineTriggers.push_back(std::make_shared<ZombieSpawnerMinesTrigger>());
}
