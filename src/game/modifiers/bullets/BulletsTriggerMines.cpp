#include "src/game/modifiers/bullets/BulletsTriggerMines.h"

#include "src/game/GamePlayState.h"

void BulletsTriggerMines::apply(GamePlayState& state) {
    state.enableBulletsTriggerMines();
}
