#include "src/game/modifiers/bullets/BulletsCollectPickups.h"

#include "src/game/GamePlayState.h"

void BulletsCollectPickups::apply(GamePlayState& state) {
    state.enableShotsCollectPickups();
}
