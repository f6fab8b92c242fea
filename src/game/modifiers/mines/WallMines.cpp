#include "src/game/modifiers/mines/WallMines.h"

#include "src/game/modifiers/mines/WallMinesTrigger.h"
#include "src/game/GamePlayState.h"

void WallMines::apply(GamePlayState& state) {
    state.mineTriggers.push_back(std::make_shared<WallMinesTrigger>());
}
