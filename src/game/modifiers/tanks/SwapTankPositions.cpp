#include "src/game/modifiers/tanks/SwapTankPositions.h"

#include "helper/Random.h"
#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"

void SwapTankPositionsTrigger::onSecondary(Tank& tank, MatchWorld& world) {
    const int count = static_cast<int>(world.tanks.size());
    if (count == 0) return;
    // Walk on from a random start; with no other tank alive (just before the match ends) nobody moves.
    const int i = world.livingTankFrom(world.randomInt(count), &tank);
    if (i < 0) return;
    Tank& partner = *world.tanks[static_cast<size_t>(i)];
    const TwoFloats here = tank.getPosition();
    tank.setPosition(partner.getPosition(), true);
    partner.setPosition(here, true);
}

void SwapTankPositions::apply(MatchWorld& world) {
    for (const auto& tank : world.tanks) tank->addSecondaryModifier(std::make_shared<SwapTankPositionsTrigger>());
}
