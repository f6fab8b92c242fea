/*
 * Exercises the online side of play. GamePlayState::stepOnline takes one byte of controls per
 * seat, and the first test checks that held bits become single press and release events in the
 * recording and that a computer-marked seat stays the computer's. Another test plays a hosted
 * OnlineGame against a joiner whose fake world cannot agree: the joiner's inputs must move its
 * tank, and the hash mismatch must end the match with the replay written. OnlineGame::delayFor is
 * checked against a table of round trips.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <thread>

#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"
#include "src/net/OnlineMatch.h"
#include "src/online/OnlineGame.h"
#include "tests/support/FakeRollbackWorld.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/TempFolder.h"

namespace {
constexpr uint8_t kForward = 1u << 0;
constexpr uint8_t kPrimary = 1u << 4;
// The top bit of a seat's byte marks the seat as played by the computer.
constexpr uint8_t kComputer = 0x80;

// Turns the recorded events from index from onward into text, so a test compares only what a
// stretch of updates added; seat numbers are written one-based.
std::vector<std::wstring> recordedSince(const GamePlayState& state, size_t from) {
    std::vector<std::wstring> lines;
    const auto events = state.getRecording().events;
    for (size_t i = from; i < events.size(); ++i) {
        const Replay::Event& e = events[i];
        if (e.kind == Replay::Event::Kind::Seat) {
            lines.push_back(L"seat" + std::to_wstring(e.modifier + 1) + (e.computer ? L" computer" : L" person"));
        } else {
            lines.push_back(e.action + (e.kind == Replay::Event::Kind::Press ? L" down" : L" up"));
        }
    }
    return lines;
}
} // namespace

TEST(OnlinePlay, HeldControlsBecomeOnePressAndOneReleaseAndALeftSeatStaysTheComputers) {
    MatchFixture match(3);
    GamePlayState& state = *match.state;
    const size_t before = state.getRecording().events.size();
    const float startY = match.tank(0).y;
    // Seat 1 holds forward and seat 2 fire for 30 updates; seat 3's machine has left.
    for (int u = 0; u < 30; ++u) state.stepOnline({kForward, kPrimary, kComputer, 0});
    // Seat 3's forward bit arrives together with the computer bit and records no press for seat 3.
    state.stepOnline({0, 0, kComputer | kForward, 0});
    EXPECT_EQ(recordedSince(state, before),
              (std::vector<std::wstring>{L"P1Forward down", L"P2Primary down", L"seat3 computer", L"P1Forward up",
                                         L"P2Primary up"}));
    // Thirty held updates plus the releasing one.
    EXPECT_EQ(state.getUpdateCount(), 31);
    EXPECT_LT(match.tank(0).y, startY) << "the tank at the bottom drove up the arena";
    EXPECT_FALSE(state.world().bullets.empty());
    EXPECT_TRUE(state.getMatchSeat(2).computer);
    EXPECT_NE(state.getComputerPlayer(2), nullptr);
    // The computer keeps the seat whatever its old machine's bits say later.
    state.stepOnline({0, 0, kForward, 0});
    EXPECT_TRUE(state.getMatchSeat(2).computer);
}

TEST(OnlinePlay, TheJoinersInputsDriveItsTankAndWorldsThatDifferStopTheMatchWithTheReplayWritten) {
    using Clock = std::chrono::steady_clock;
    TempFolder folder;
    auto data = std::make_shared<RumblorGlobalData>();
    data->setNumPlayers(2);
    data->setMusicOn(false);
    data->countdown = false;
    data->replayPath = Replay::lastMatchPath();
    FakeApplication application(data);
    std::wstring error;
    // The host gets the code in lower case and the joiner in upper case; the join must still reach
    // the lobby for the match to start.
    data->online = OnlineGame::host(0, L"k7qwrt", error);
    ASSERT_TRUE(data->online) << std::string(error.begin(), error.end());
    // The joiner plays a world of its own, whose hash cannot agree with the match's.
    std::string reason;
    net::OnlineMatch joiner(net::NetSession::join("127.0.0.1", data->online->getPort(), "K7QWRT", 1, reason));
    FakeRollbackWorld joinerWorld;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
    while (joiner.getSession().getPhase() != net::NetSession::Phase::Lobby && Clock::now() < deadline) {
        // Both sides run in this one thread, so each pass must step the host's lobby and the
        // joiner.
        data->online->lobbyFrame(*data);
        joiner.idle();
        pause();
    }
    ASSERT_TRUE(data->online->start(*data));
    while (!joiner.isReady() && Clock::now() < deadline) {
        data->online->lobbyFrame(*data);
        joiner.idle();
        pause();
    }
    ASSERT_TRUE(joiner.isReady());
    // The joiner plays a FakeRollbackWorld, so its hash cannot match the real match's at the first
    // comparison, update 60.
    joiner.begin(joinerWorld, 0);

    GamePlayState state(&application, nullptr);
    ASSERT_TRUE(state.isOnline());
    EXPECT_FALSE(state.getMatchSeat(1).computer) << "the joiner's seat is a person's";
    const float startY = state.world().tanks.at(1)->y;
    // Seat 2 owns the second byte, so forward is shifted by 8.
    constexpr net::MachineInput kSeat2Forward = net::MachineInput{kForward} << 8;
    while (!data->online->hasEnded() && Clock::now() < deadline) {
        state.update();
        joiner.frame([](uint32_t) { return kSeat2Forward; });
        pause();
    }
    ASSERT_TRUE(data->online->hasEnded());
    EXPECT_EQ(data->online->endReason(), L"OUT OF SYNC AT UPDATE 60");
    EXPECT_GT(state.world().tanks.at(1)->y, startY) << "the joiner's tank at the top drove down the arena";
    // The stopped match stands still, and what was played is kept.
    state.update();
    const int played = state.getUpdateCount();
    state.update();
    EXPECT_EQ(state.getUpdateCount(), played);
    EXPECT_TRUE(std::filesystem::exists(folder.file("config/Rumblor!/last-match.replay")));
}

TEST(OnlinePlay, TheAutomaticInputDelayHidesHalfTheRoundTripAndAtLeastTheUpdateAnInputIsSentIn) {
    struct Case {
        uint32_t roundTripMs;
        int delay;
    };
    // Inputs sent with an update reach the others after they played it: one update is the least on any line.
    const Case cases[] = {{0, 1}, {30, 1}, {54, 2}, {84, 2}, {90, 3}, {500, 3}};
    // Per the table, the delay is never below 1, rises to 2 somewhere between 30 and 54 ms, and
    // reaches 3 at both 90 and 500 ms.
    for (const Case& c : cases) EXPECT_EQ(OnlineGame::delayFor(c.roundTripMs), c.delay) << c.roundTripMs << " ms";
}
