/*
 * Switches healing bullets on for every tank in the world, living or dead.
 */
#include "src/game/modifiers/bullets/BulletsHeal.h"

#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"

void BulletsHeal::apply(MatchWorld& world) {
    for (const auto& tank : world.tanks) tank->setBulletsHeal(true);
}
