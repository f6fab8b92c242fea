/*
 * Plays a recorded replay through a headless game with music off and reports how many updates ran,
 * how many recorded hashes fall inside the replay's length, the first mismatching update and the
 * final result text.
 */
#include "tests/support/ReplayCheck.h"

#include "src/RumblorGlobalData.h"
#include "src/effects/Snowfall.h"
#include "src/game/GamePlayState.h"
#include "tests/support/FakeApplication.h"

ReplayCheck ReplayCheck::run(const std::shared_ptr<Replay>& replay) {
    auto data = std::make_shared<RumblorGlobalData>();
    data->setMusicOn(false);
    // The replay is attached to the shared data before the application and game state are built
    // from it.
    data->pendingReplay = replay;
    FakeApplication application(data);
    auto state = std::make_shared<GamePlayState>(&application, nullptr);
    ReplayCheck check;
    // A hash recorded after the replay's last update is not counted, so hashesCompared can be
    // smaller than hashes.size().
    for (const Replay::Hash& hash : replay->hashes) check.hashesCompared += hash.update <= replay->updates ? 1 : 0;
    while (state->getUpdateCount() < replay->updates) state->update();
    check.updatesRun = state->getUpdateCount();
    check.firstMismatch = state->getReplayMismatch();
    check.result = state->getResultText();
    return check;
}
