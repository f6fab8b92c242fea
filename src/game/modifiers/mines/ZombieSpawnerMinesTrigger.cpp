#include "ZombieSpawnerMinesTrigger.h"

#include "game/GamePlayState.h"
#include "game/Mine.h"
#include "game/creatures/ZombieSpawner.h"

void ZombieSpawnerMinesTrigger::trigger(std::shared_ptr<Mine> mine, GamePlayState& state) {
    state.addNPC(std::make_shared<ZombieSpawner>(mine->getPosition(), mine->getColour()));
}
