#include "PinballModeCreator.h"

#include "PinballMode.h"
#include "game/GamePlayState.h"
#include "game/Tank.h"

void PinballModeCreator::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->addCollisionModifier(std::make_shared<PinballMode>());
}
