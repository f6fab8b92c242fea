#include "TurboSecondary.h"

#include "TurboSecondaryTrigger.h"
#include "game/GamePlayState.h"
#include "game/Tank.h"

void TurboSecondary::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->addSecondaryModifier(std::make_shared<TurboSecondaryTrigger>());
}
