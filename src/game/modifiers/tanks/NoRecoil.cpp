/*
 * Switches no-recoil on for each tank the world holds when applied.
 */
#include "src/game/modifiers/tanks/NoRecoil.h"

#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"

void NoRecoil::apply(MatchWorld& world) {
    for (const auto& tank : world.tanks) tank->setNoRecoil(true);
}
