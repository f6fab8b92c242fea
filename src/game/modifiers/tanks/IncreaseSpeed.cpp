#include "src/game/modifiers/tanks/IncreaseSpeed.h"

#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"

void IncreaseSpeed::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->raiseSpeed();
}
