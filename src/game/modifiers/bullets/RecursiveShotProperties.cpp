#include "RecursiveShotProperties.h"

#include "game/GamePlayState.h"

void RecursiveShotProperties::apply(GamePlayState& state) {
    state.recursiveShots = true;
}
