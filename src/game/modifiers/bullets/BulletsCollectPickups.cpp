#include "BulletsCollectPickups.h"

#include "game/GamePlayState.h"

void BulletsCollectPickups::apply(GamePlayState& state) {
    state.enableShotsCollectPickups();
}
