#include "src/game/modifiers/bullets/RecursiveShotProperties.h"

#include "src/game/GamePlayState.h"

void RecursiveShotProperties::apply(GamePlayState& state) {
    state.enableRecursiveShots();
}
