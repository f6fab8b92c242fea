/*
 * Sets the same fixed armour regeneration per update on each tank the world holds when applied.
 */
#include "src/game/modifiers/tanks/RegeneratingHealth.h"

#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"

namespace {
constexpr float kRegenerationPerUpdate = 0.001f;
} // namespace

void RegeneratingHealth::apply(MatchWorld& world) {
    for (const auto& tank : world.tanks) tank->setArmourRegeneration(kRegenerationPerUpdate);
}
