#include "src/game/modifiers/tanks/TurnBasedMode.h"

#include "src/game/GamePlayState.h"

void TurnBasedMode::apply(GamePlayState& state) {
    state.startTurnBasedMode();
}
