/*
 * Sets the mine diarrhea flag on each tank in the world when applied.
 */
#include "src/game/modifiers/mines/DiarrheaMines.h"

#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"

void DiarrheaMines::apply(MatchWorld& world) {
    for (const auto& tank : world.tanks) tank->setMineDiarrhea(true);
}
