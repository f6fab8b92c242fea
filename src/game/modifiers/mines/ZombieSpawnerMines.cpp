/*
 * Registers a mine trigger that adds a zombie spawner NPC, in the mine's colour and at its
 * position, which is given the world's random stream.
 */
#include "src/game/modifiers/mines/ZombieSpawnerMines.h"

#include "src/game/MatchWorld.h"
#include "src/game/Mine.h"
#include "src/game/creatures/ZombieSpawner.h"

void ZombieSpawnerMinesTrigger::trigger(std::shared_ptr<Mine> mine, MatchWorld& world) {
    world.addNPC(std::make_shared<ZombieSpawner>(mine->getPosition(), mine->getColour(), world.randomStream()));
}

void ZombieSpawnerMines::apply(MatchWorld& world) {
    world.mineTriggers.push_back(std::make_shared<ZombieSpawnerMinesTrigger>());
}
