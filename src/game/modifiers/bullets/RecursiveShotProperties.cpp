/*
 * Applying this modifier only flips one switch held by the match world.
 */
#include "src/game/modifiers/bullets/RecursiveShotProperties.h"

#include "src/game/MatchWorld.h"

void RecursiveShotProperties::apply(MatchWorld& world) {
    world.enableRecursiveShots();
}
