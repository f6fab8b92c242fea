#include "src/game/modifiers/tanks/GiantTanks.h"

#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"

void GiantTanks::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->makeGiant();
}
