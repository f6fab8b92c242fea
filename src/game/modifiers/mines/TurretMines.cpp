#include "src/game/modifiers/mines/TurretMines.h"

#include "src/game/modifiers/mines/TurretMinesTrigger.h"
#include "src/game/GamePlayState.h"

void TurretMines::apply(GamePlayState& state) {
    state.mineTriggers.push_back(std::make_shared<TurretMinesTrigger>());
}
