/*
 * Raises the speed of each tank the world holds when applied.
 */
#include "src/game/modifiers/tanks/IncreaseSpeed.h"

#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"

void IncreaseSpeed::apply(MatchWorld& world) {
    for (const auto& tank : world.tanks) tank->raiseSpeed();
}
