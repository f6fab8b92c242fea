#include "WallMines.h"

#include "WallMinesTrigger.h"
#include "game/GamePlayState.h"

void WallMines::apply(GamePlayState& state) {
    state.mineTriggers.push_back(std::make_shared<WallMinesTrigger>());
}
