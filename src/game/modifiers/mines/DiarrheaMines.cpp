#include "DiarrheaMines.h"

#include "game/GamePlayState.h"
#include "game/Tank.h"

void DiarrheaMines::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->setMineDiarrhea(true);
}
