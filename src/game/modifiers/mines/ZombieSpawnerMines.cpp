#include "src/game/modifiers/mines/ZombieSpawnerMines.h"

#include "src/game/GamePlayState.h"
#include "src/game/Mine.h"
#include "src/game/creatures/ZombieSpawner.h"

void ZombieSpawnerMinesTrigger::trigger(std::shared_ptr<Mine> mine, GamePlayState& state) {
    state.addNPC(std::make_shared<ZombieSpawner>(mine->getPosition(), mine->getColour()));
}

void ZombieSpawnerMines::apply(GamePlayState& state) {
    state.mineTriggers.push_back(std::make_shared<ZombieSpawnerMinesTrigger>());
}
