/*
 * Adds a zombie spawner NPC to the play state, built from the mine's position and colour.
 */
#include "src/game/modifiers/mines/ZombieSpawnerMinesTrigger.h"

#include "src/game/GamePlayState.h"
#include "src/game/Mine.h"
#include "src/game/creatures/ZombieSpawner.h"

void ZombieSpawnerMinesTrigger::trigger(std::shared_ptr<Mine> mine, GamePlayState& state) {
    state.addNPC(std::make_shared<ZombieSpawner>(mine->getPosition(), mine->getColour()));
}
