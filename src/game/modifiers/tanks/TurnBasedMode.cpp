#include "TurnBasedMode.h"

#include "game/GamePlayState.h"

void TurnBasedMode::apply(GamePlayState& state) {
    state.startTurnBasedMode();
}
