/*
 * Raises the secondary fire rate of each tank the world holds when applied.
 */
#include "src/game/modifiers/tanks/IncreaseSecondaryFireRate.h"

#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"

void IncreaseSecondaryFireRate::apply(MatchWorld& world) {
    for (const auto& tank : world.tanks) tank->raiseSecondaryRate();
}
