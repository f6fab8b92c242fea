/*
 * Draws every pickup at random from its own registry copy; a replacement whose draw comes back
 * empty places nothing.
 */
#include "src/game/pickups/OriginalGenerator.h"

#include "src/game/MatchWorld.h"

void OriginalGenerator::spawnInitial(MatchWorld& world, int count) {
    for (int i = 0; i < count; ++i) world.spawnPickup(registry.pickRandom(world.randomStream()));
}

void OriginalGenerator::spawnReplacement(MatchWorld& world) {
    const std::wstring name = registry.pickRandom(world.randomStream());
    if (!name.empty()) world.spawnPickup(name);
}
