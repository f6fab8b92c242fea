/*
 * Registers a mine trigger on the world that adds a turret of the mine's colour where the mine is.
 */
#include "src/game/modifiers/mines/TurretMines.h"

#include "src/game/MatchWorld.h"
#include "src/game/Mine.h"

void TurretMinesTrigger::trigger(std::shared_ptr<Mine> mine, MatchWorld& world) {
    world.addTurret(mine->getPosition(), mine->getColour());
}

void TurretMines::apply(MatchWorld& world) {
    world.mineTriggers.push_back(std::make_shared<TurretMinesTrigger>());
}
