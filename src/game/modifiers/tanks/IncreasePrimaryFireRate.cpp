/*
 * Raises the primary fire rate of each tank the world holds when applied.
 */
#include "src/game/modifiers/tanks/IncreasePrimaryFireRate.h"

#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"

void IncreasePrimaryFireRate::apply(MatchWorld& world) {
    for (const auto& tank : world.tanks) tank->raisePrimaryRate();
}
