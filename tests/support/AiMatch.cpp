#include "tests/support/AiMatch.h"

#include <memory>
#include <optional>

#include "helper/Random.h"
#include "src/RumblorGlobalData.h"
#include "src/effects/Snowfall.h"
#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"
#include "tests/support/FakeApplication.h"

namespace {
std::optional<ComputerLevel> levelOf(AiSeat seat) {
    switch (seat) {
    case AiSeat::Easy: return ComputerLevel::Easy;
    case AiSeat::Normal: return ComputerLevel::Normal;
    case AiSeat::Hard: return ComputerLevel::Hard;
    case AiSeat::Idle: break;
    }
    return std::nullopt;
}
} // namespace

AiMatchResult playAiMatch(int32_t seed, AiSeat first, AiSeat second, const std::wstring& pickups, int maxUpdates) {
    auto data = std::make_shared<RumblorGlobalData>();
    data->setNumPlayers(2);
    data->setMusicOn(false);
    data->setPickupGeneratorName(pickups);
    data->setComputerSeat(0, levelOf(first));
    data->setComputerSeat(1, levelOf(second));
    FakeApplication application(data);
    Snowfall::setMonthSource(+[] { return 1; });
    setRandomCounter(seed);
    GamePlayState state(&application, nullptr);
    AiMatchResult result;
    while (!state.isGameOver() && result.updates < maxUpdates) {
        state.update();
        ++result.updates;
    }
    result.timedOut = !state.isGameOver();
    for (size_t i = 0; i < state.tanks.size() && state.isGameOver(); ++i) {
        if (!state.tanks[i]->isDead()) result.winner = static_cast<int>(i);
    }
    return result;
}
