#include "WallMinesTrigger.h"

#include "game/GamePlayState.h"
#include "game/Mine.h"

void WallMinesTrigger::trigger(std::shared_ptr<Mine> mine, GamePlayState& state) {
    state.addWall(mine->getPosition());
}
