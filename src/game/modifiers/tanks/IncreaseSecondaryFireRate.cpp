#include "src/game/modifiers/tanks/IncreaseSecondaryFireRate.h"

#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"

void IncreaseSecondaryFireRate::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->raiseSecondaryRate();
}
