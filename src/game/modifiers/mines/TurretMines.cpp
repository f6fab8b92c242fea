#include "src/game/modifiers/mines/TurretMines.h"

#include "src/game/GamePlayState.h"
#include "src/game/Mine.h"

void TurretMinesTrigger::trigger(std::shared_ptr<Mine> mine, GamePlayState& state) {
    state.addTurret(mine->getPosition(), mine->getColour());
}

void TurretMines::apply(GamePlayState& state) {
    state.mineTriggers.push_back(std::make_shared<TurretMinesTrigger>());
}
