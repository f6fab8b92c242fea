#include "IncreasePrimaryFireRate.h"

#include "game/GamePlayState.h"
#include "game/Tank.h"

void IncreasePrimaryFireRate::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->raisePrimaryRate();
}
