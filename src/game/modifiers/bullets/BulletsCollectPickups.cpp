/*
 * Turns on the world's shots-collect-pickups switch when the effect is applied.
 */
#include "src/game/modifiers/bullets/BulletsCollectPickups.h"

#include "src/game/MatchWorld.h"

void BulletsCollectPickups::apply(MatchWorld& world) {
    world.enableShotsCollectPickups();
}
