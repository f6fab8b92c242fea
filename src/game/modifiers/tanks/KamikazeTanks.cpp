#include "src/game/modifiers/tanks/KamikazeTanks.h"

#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"

void KamikazeTanks::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->setKamikaze(true);
}
