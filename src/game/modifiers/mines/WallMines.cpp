#include "src/game/modifiers/mines/WallMines.h"

#include "src/game/GamePlayState.h"
#include "src/game/Mine.h"

void WallMinesTrigger::trigger(std::shared_ptr<Mine> mine, GamePlayState& state) {
    state.addWall(mine->getPosition());
}

void WallMines::apply(GamePlayState& state) {
    state.mineTriggers.push_back(std::make_shared<WallMinesTrigger>());
}
