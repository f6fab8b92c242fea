#include "src/game/modifiers/tanks/RegeneratingHealth.h"

#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"

namespace {
constexpr float kRegenerationPerUpdate = 0.001f;
} // namespace

void RegeneratingHealth::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->setArmourRegeneration(kRegenerationPerUpdate);
}
