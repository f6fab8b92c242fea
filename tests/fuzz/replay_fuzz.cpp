// One input is the body of a shared replay file: sealed with its correct end line, so the checksum lets it
// through and the reader's own checks must hold; what the reader accepts is then played back headless, the
// way "--replay" plays it, for a bounded number of updates, and drawn now and then on a drawer that records.
#include <cstdint>
#include <memory>
#include <string>

#include "src/RumblorGlobalData.h"
#include "src/effects/Snowfall.h"
#include "src/game/GamePlayState.h"
#include "src/replay/Replay.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/RecordingDrawer.h"

namespace {
// Enough for several world-hash checks and the events of the first seconds; longer stays fast per input.
constexpr int kMaxUpdatesPlayed = 240;
// The picture is drawn now and then (shake, flashes, the console's text), not every update, to stay fast.
constexpr int kUpdatesPerDrawing = 8;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The month must not decide whether it snows: the same input plays the same match.
    Snowfall::setMonthSource(+[] { return 1; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';
    bytes += Replay::endLine(bytes);

    auto replay = std::make_shared<Replay>();
    std::wstring error;
    if (!Replay::parse(bytes, *replay, error)) return 0;

    auto globalData = std::make_shared<RumblorGlobalData>();
    globalData->setMusicOn(false);
    globalData->pendingReplay = replay;
    FakeApplication application(globalData);
    auto state = std::make_shared<GamePlayState>(&application, nullptr);
    const int updates = replay->updates < kMaxUpdatesPlayed ? replay->updates : kMaxUpdatesPlayed;
    RecordingDrawer drawer;
    while (state->getUpdateCount() < updates) {
        state->update();
        if (state->getUpdateCount() % kUpdatesPerDrawing == 0) {
            drawer.clear();
            state->draw(drawer, 0.5f);
        }
    }
    return 0;
}
