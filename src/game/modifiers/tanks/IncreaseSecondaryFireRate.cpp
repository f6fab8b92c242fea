#include "IncreaseSecondaryFireRate.h"

#include "game/GamePlayState.h"
#include "game/Tank.h"

void IncreaseSecondaryFireRate::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->raiseSecondaryRate();
}
