/*
 * Applying this modifier only flips the match world's camouflage-mine switch.
 */
#include "src/game/modifiers/mines/CamouflageMines.h"

#include "src/game/MatchWorld.h"

void CamouflageMines::apply(MatchWorld& world) {
    world.enableCamouflageMines();
}
