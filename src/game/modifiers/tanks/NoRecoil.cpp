#include "src/game/modifiers/tanks/NoRecoil.h"

#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"

void NoRecoil::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->setNoRecoil(true);
}
