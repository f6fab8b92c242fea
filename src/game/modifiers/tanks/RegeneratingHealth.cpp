#include "RegeneratingHealth.h"

#include "game/GamePlayState.h"
#include "game/Tank.h"

namespace {
constexpr float kRegenerationPerUpdate = 0.001f;
}  // namespace

void RegeneratingHealth::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) tank->setArmourRegeneration(kRegenerationPerUpdate);
}
