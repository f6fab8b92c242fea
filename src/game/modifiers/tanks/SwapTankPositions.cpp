#include "src/game/modifiers/tanks/SwapTankPositions.h"

#include "src/game/modifiers/tanks/SwapTankPositionsTrigger.h"
#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"

void SwapTankPositions::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->addSecondaryModifier(std::make_shared<SwapTankPositionsTrigger>());
}
