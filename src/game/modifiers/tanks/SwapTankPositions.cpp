#include "SwapTankPositions.h"

#include "SwapTankPositionsTrigger.h"
#include "game/GamePlayState.h"
#include "game/Tank.h"

void SwapTankPositions::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->addSecondaryModifier(std::make_shared<SwapTankPositionsTrigger>());
}
