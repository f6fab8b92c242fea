/*
 * Switches kamikaze on for each tank the world holds when applied.
 */
#include "src/game/modifiers/tanks/KamikazeTanks.h"

#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"

void KamikazeTanks::apply(MatchWorld& world) {
    for (const auto& tank : world.tanks) tank->setKamikaze(true);
}
