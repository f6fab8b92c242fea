#include "BulletsTriggerMines.h"

#include "game/GamePlayState.h"

void BulletsTriggerMines::apply(GamePlayState& state) {
    state.enableBulletsTriggerMines();
}
