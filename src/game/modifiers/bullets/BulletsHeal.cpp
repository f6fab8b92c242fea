#include "BulletsHeal.h"

#include "game/GamePlayState.h"
#include "game/Tank.h"

void BulletsHeal::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->setBulletsHeal(true);
}
