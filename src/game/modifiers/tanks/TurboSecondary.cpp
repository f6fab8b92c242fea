#include "src/game/modifiers/tanks/TurboSecondary.h"

#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"

void TurboSecondaryTrigger::onSecondary(Tank& tank, GamePlayState&) {
    tank.startTurbo();
}

void TurboSecondary::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->addSecondaryModifier(std::make_shared<TurboSecondaryTrigger>());
}
