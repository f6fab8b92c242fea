/*
 * Draws every pickup from grades up to maxGrade; the first set also puts a MAD button in the
 * arena's middle, and pressing it raises the limit.
 */
#include "src/game/pickups/MADGenerator.h"

#include "src/game/MatchWorld.h"

namespace {
constexpr int kChaosGrade = 3;
constexpr size_t kChaosPickups = 2;
} // namespace

void MADGenerator::spawnInitial(MatchWorld& world, int count) {
    for (int i = 0; i < count; ++i) world.spawnPickup(registry.pickGraded(maxGrade, world.randomStream()));
    const TwoFloats area = world.getAreaSize();
    if (!world.madButton) world.addMADButton({area.x * 0.5f, area.y * 0.5f});
}

void MADGenerator::spawnReplacement(MatchWorld& world) {
    const std::wstring name = registry.pickGraded(maxGrade, world.randomStream());
    if (!name.empty()) world.spawnPickup(name);
}

void MADGenerator::madButtonPressed(MatchWorld& world) {
    maxGrade = kChaosGrade;
    // Tops up to two pickups: with none present it makes two replacement draws, with two or more
    // it makes none.
    for (size_t present = world.pickups.size(); present < kChaosPickups; ++present) spawnReplacement(world);
}
