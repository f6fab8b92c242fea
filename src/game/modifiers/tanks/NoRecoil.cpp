#include "NoRecoil.h"

#include "game/GamePlayState.h"
#include "game/Tank.h"

void NoRecoil::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->setNoRecoil(true);
}
