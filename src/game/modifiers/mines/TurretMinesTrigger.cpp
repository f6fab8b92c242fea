#include "TurretMinesTrigger.h"

#include "game/GamePlayState.h"
#include "game/Mine.h"

void TurretMinesTrigger::trigger(std::shared_ptr<Mine> mine, GamePlayState& state) {
    state.addTurret(mine->getPosition(), mine->getColour());
}
