#include "TurretMines.h"

#include "TurretMinesTrigger.h"
#include "game/GamePlayState.h"

void TurretMines::apply(GamePlayState& state) {
    state.mineTriggers.push_back(std::make_shared<TurretMinesTrigger>());
}
