#include "KamikazeTanks.h"

#include "game/GamePlayState.h"
#include "game/Tank.h"

void KamikazeTanks::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->setKamikaze(true);
}
