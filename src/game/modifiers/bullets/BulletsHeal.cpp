#include "src/game/modifiers/bullets/BulletsHeal.h"

#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"

void BulletsHeal::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->setBulletsHeal(true);
}
