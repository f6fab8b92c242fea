/*
 * Registers a mine trigger on the world that adds a wall, with no colour, at the mine's position.
 */
#include "src/game/modifiers/mines/WallMines.h"

#include "src/game/MatchWorld.h"
#include "src/game/Mine.h"

void WallMinesTrigger::trigger(std::shared_ptr<Mine> mine, MatchWorld& world) {
    world.addWall(mine->getPosition());
}

void WallMines::apply(MatchWorld& world) {
    world.mineTriggers.push_back(std::make_shared<WallMinesTrigger>());
}
