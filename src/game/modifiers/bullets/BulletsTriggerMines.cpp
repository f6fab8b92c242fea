/*
 * Turns on the world's switch that lets bullets set off mines.
 */
#include "src/game/modifiers/bullets/BulletsTriggerMines.h"

#include "src/game/MatchWorld.h"

void BulletsTriggerMines::apply(MatchWorld& world) {
    world.enableBulletsTriggerMines();
}
