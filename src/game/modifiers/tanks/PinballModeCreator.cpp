/*
 * Adds a new pinball collision modifier to each tank the play state holds when applied.
 */
#include "src/game/modifiers/tanks/PinballModeCreator.h"

#include "src/game/modifiers/tanks/PinballMode.h"
#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"

void PinballModeCreator::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->addCollisionModifier(std::make_shared<PinballMode>());
}
