/*
 * Adds a wall to the play state at the mine's position.
 */
#include "src/game/modifiers/mines/WallMinesTrigger.h"

#include "src/game/GamePlayState.h"
#include "src/game/Mine.h"

void WallMinesTrigger::trigger(std::shared_ptr<Mine> mine, GamePlayState& state) {
    state.addWall(mine->getPosition());
}
