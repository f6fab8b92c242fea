/*
 * Runs one online match headless from the given options: it hosts or joins a session, waits in the
 * lobby until the host starts the match, then plays a MatchRunnerWorld through the match's
 * rollback driver on a fixed update clock. Every machine generates the same script from the shared
 * seed, and each packs only the seats it owns into its input. Once the target update is both
 * played and confirmed, it lingers for the others, can save the replay, and prints the result,
 * rollback, wait and traffic figures and the final hash, which callers can compare across
 * machines.
 */
#include "tests/support/NetMatchRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "helper/FilePath.h"
#include "src/game/GamePlayState.h"
#include "src/net/MatchCode.h"
#include "src/net/OnlineMatch.h"
#include "src/online/OnlineGame.h"
#include "tests/support/MatchRunnerWorld.h"

namespace {
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A machine that is done keeps answering a while, so the others get its last inputs and acknowledgements; the
// host longest, as every joiner's inputs pass through it.
constexpr auto kHostLinger = 5s;
constexpr auto kJoinerLinger = 1s;
// How long the lobby waits for the match to become ready before giving up.
constexpr auto kJoinTimeout = 60s;
} // namespace

int runNetMatch(const NetRunOptions& options) {
    std::string error;
    std::unique_ptr<net::NetSession> session;
    if (options.host) {
        // An empty code makes a new one; a given one is normalised first.
        const std::string code = options.code.empty() ? net::newMatchCode() : net::normaliseMatchCode(options.code);
        session = net::NetSession::host("", options.port, 1, code, error);
        // The host prints its code so joiners can be given it.
        if (session) std::printf("code %s\n", code.c_str());
    } else {
        session = net::NetSession::join(options.address, options.port, net::normaliseMatchCode(options.code), 1, error);
    }
    if (!session) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Flushed here so a process reading this output sees the code before the lobby starts waiting.
    std::fflush(stdout);
    net::OnlineMatch match(std::move(session));
    net::NetSession& link = match.getSession();

    // The lobby: the host starts once everyone is in; a joiner waits for the start.
    const auto joinDeadline = Clock::now() + kJoinTimeout;
    // Leaves on a ready match, an ended session or the deadline, whichever comes first.
    while (!match.isReady() && !match.hasEnded() && Clock::now() < joinDeadline) {
        link.service(5);
        if (options.host && link.machineCount() >= options.machines) {
            // Let the round trips settle a moment before choosing the delay.
            for (int i = 0; i < 40; ++i) link.service(5);
            net::Start start;
            start.seed = options.seed;
            start.players = static_cast<uint8_t>(options.players);
            // An input delay of -1 or less is chosen from the largest round trip measured in the
            // lobby.
            start.inputDelay = static_cast<uint8_t>(
                options.inputDelay >= 0 ? options.inputDelay : OnlineGame::delayFor(link.largestRoundTrip()));
            link.start(start);
        }
    }
    if (!match.isReady()) {
        std::fprintf(stderr, "no match: %s\n", match.hasEnded() ? link.getEndReason().c_str() : "nobody came");
        return 1;
    }
    const net::Start& start = *link.getStart();
    MatchRunnerWorld world(start.seed, start.players, start.seatOwner);
    // The look-ahead window is kept within 0..8 whatever the options ask for.
    match.begin(world, std::clamp(options.window, 0, 8));
    const int self = link.getMachine();
    // The script and held vectors run 16 updates past the target, so inputs asked for up to then
    // still come from the script; past them localInput gives 0.
    const auto script =
        MatchRunner::generateScript(static_cast<uint32_t>(start.seed), start.players, options.updates + 16);
    std::array<std::vector<uint8_t>, net::kSeats> held;
    for (int seat = 0; seat < net::kSeats; ++seat) {
        if (start.seatOwner[static_cast<size_t>(seat)] == self) {
            held[static_cast<size_t>(seat)] = MatchRunnerWorld::heldControls(script, seat, options.updates + 16);
        }
    }
    // Packs each owned seat's byte into byte `seat` of the machine input: seat 1 holding 0x05 adds
    // 0x0500. Seats this machine does not own stay 0.
    auto localInput = [&](uint32_t update) {
        net::MachineInput input = 0;
        for (int seat = 0; seat < net::kSeats; ++seat) {
            const auto& controls = held[static_cast<size_t>(seat)];
            if (update < controls.size()) input |= net::MachineInput{controls[update]} << (8 * seat);
        }
        return input;
    };

    // 2500 µs gives 400 updates a second; 16667 µs gives about 60.
    const auto updateTime = options.fast ? std::chrono::microseconds(2500) : std::chrono::microseconds(16667);
    const auto began = Clock::now();
    auto due = began;
    // A hard time limit: for 3600 updates, 60 + 360 = 420 seconds.
    const auto limit = began + std::chrono::seconds(60 + options.updates / 10);
    net::RollbackDriver& driver = *match.getDriver();
    match.setUpdateMs(std::chrono::duration<double, std::milli>(updateTime).count());
    const auto target = static_cast<uint32_t>(options.updates);
    // Keeps running after the last update is played until the others' inputs confirm it too.
    while (!match.hasEnded() && Clock::now() < limit &&
           (driver.currentUpdate() < target || driver.confirmedUpdate() < target)) {
        if (driver.currentUpdate() < target && Clock::now() >= due) {
            // A frame given up to let the others catch up takes its time as a played one does.
            const int waitedBefore = match.framesWaited();
            // The clock moves on by one update only when a frame was played or counted as waited,
            // so an idle pass does not use up time.
            if (match.frame(localInput) || match.framesWaited() != waitedBefore) due += updateTime;
            // Far behind (a long wait for a peer): catch up a little at a time, not all at once.
            if (Clock::now() - due > 4 * updateTime) due = Clock::now() - 2 * updateTime;
        } else {
            match.idle();
        }
        // Passes on each confirmed count, so whatever the play state held back comes out as the
        // driver confirms.
        world.confirm(match.getDriver()->confirmedUpdate());
        std::this_thread::sleep_for(1ms);
    }
    // Time and traffic are read before lingering, so the rates cover only the playing.
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    const uint64_t sent = link.bytesSent();
    const uint64_t received = link.bytesReceived();
    // Stay a while for the others; the host waits for every joiner to finish first.
    const auto lingerUntil = Clock::now() + (options.host ? kHostLinger : kJoinerLinger);
    // The host stops early once it is the only machine left.
    while (Clock::now() < lingerUntil && !match.hasEnded() && !(options.host && link.machineCount() <= 1)) {
        match.idle(5);
    }
    // A match counts as finished only when the target update was confirmed, not merely played.
    const bool finished = driver.confirmedUpdate() >= target;
    GamePlayState& state = world.getRunner().state();
    if (!options.replayFile.empty()) {
        // Each byte of the file name becomes one wide character.
        std::wstring path(options.replayFile.begin(), options.replayFile.end());
        std::string reason;
        if (!state.getRecording().save(FilePath(path), reason)) {
            std::fprintf(stderr, "could not write the replay %s: %s\n", options.replayFile.c_str(), reason.c_str());
        }
    }
    const std::wstring& result = state.getResultText();
    std::printf("machine %d of %d\nupdates %u\nresult %ls\n", self, start.machines, driver.currentUpdate(),
                result.empty() ? L"(running)" : result.c_str());
    const int rollbacks = driver.rollbacks();
    // Mean depth is updates replayed per rollback: 90 replayed over 30 rollbacks prints 3.00.
    std::printf("input delay %d\nrollbacks %d\nupdates replayed %d\nmean rollback depth %.2f\n", start.inputDelay,
                rollbacks, driver.updatesReplayed(),
                rollbacks > 0 ? static_cast<double>(driver.updatesReplayed()) / rollbacks : 0.0);
    std::printf("frames waited %d\n", match.framesWaited());
    std::printf("bytes per second sent %.0f received %.0f\n", static_cast<double>(sent) / seconds,
                static_cast<double>(received) / seconds);
    if (options.host) {
        std::printf("hashes compared %d\npeers refused or dropped %d\n", link.hashesCompared(), link.peersRefused());
    }
    if (match.hasEnded() && !finished) std::printf("ended: %s\n", link.getEndReason().c_str());
    std::printf("hash %016llx\n", static_cast<unsigned long long>(world.hash()));
    return finished ? 0 : 1;
}
