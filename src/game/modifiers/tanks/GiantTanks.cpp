#include "GiantTanks.h"

#include "game/GamePlayState.h"
#include "game/Tank.h"

void GiantTanks::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->makeGiant();
}
