#include "src/game/modifiers/tanks/SwapTankPositions.h"

#include "helper/Random.h"
#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"

void SwapTankPositionsTrigger::onSecondary(Tank& tank, GamePlayState& state) {
    const int count = static_cast<int>(state.tanks.size());
    if (count == 0) return;
    // Walk on from a random start; with no other tank alive (just before the match ends) nobody moves.
    const int i = state.livingTankFrom(randomInt(count), &tank);
    if (i < 0) return;
    Tank& partner = *state.tanks[static_cast<size_t>(i)];
    const TwoFloats here = tank.getPosition();
    tank.setPosition(partner.getPosition(), true);
    partner.setPosition(here, true);
}

void SwapTankPositions::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->addSecondaryModifier(std::make_shared<SwapTankPositionsTrigger>());
}
