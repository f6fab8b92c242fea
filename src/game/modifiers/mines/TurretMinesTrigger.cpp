/*
 * Adds a turret in the mine's colour at the mine's position to the play state.
 */
#include "src/game/modifiers/mines/TurretMinesTrigger.h"

#include "src/game/GamePlayState.h"
#include "src/game/Mine.h"

void TurretMinesTrigger::trigger(std::shared_ptr<Mine> mine, GamePlayState& state) {
    state.addTurret(mine->getPosition(), mine->getColour());
}
