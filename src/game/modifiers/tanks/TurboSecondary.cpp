/*
 * Adds a secondary modifier to each tank the world holds, so that each secondary use starts that
 * tank's turbo.
 */
#include "src/game/modifiers/tanks/TurboSecondary.h"

#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"

void TurboSecondaryTrigger::onSecondary(Tank& tank, MatchWorld&) {
    tank.startTurbo();
}

void TurboSecondary::apply(MatchWorld& world) {
    for (const auto& tank : world.tanks) tank->addSecondaryModifier(std::make_shared<TurboSecondaryTrigger>());
}
