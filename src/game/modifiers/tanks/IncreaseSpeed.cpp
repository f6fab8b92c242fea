#include "IncreaseSpeed.h"

#include "game/GamePlayState.h"
#include "game/Tank.h"

void IncreaseSpeed::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->raiseSpeed();
}
