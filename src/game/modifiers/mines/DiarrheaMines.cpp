#include "src/game/modifiers/mines/DiarrheaMines.h"

#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"

void DiarrheaMines::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->setMineDiarrhea(true);
}
