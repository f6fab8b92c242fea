/*
 * Calls makeGiant on each tank the world holds at apply time.
 */
#include "src/game/modifiers/tanks/GiantTanks.h"

#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"

void GiantTanks::apply(MatchWorld& world) {
    for (const auto& tank : world.tanks) tank->makeGiant();
}
