#include "src/game/modifiers/tanks/IncreasePrimaryFireRate.h"

#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"

void IncreasePrimaryFireRate::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->raisePrimaryRate();
}
