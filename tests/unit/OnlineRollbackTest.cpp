// Rollback on the real match: machines whose inputs reach each other late play ahead on predictions, go back
// when one was wrong, and must still end with the world and the replay of a match played with every input on time.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "helper/DebugLog.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchScreen.h"
#include "src/net/RollbackDriver.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/MatchRunner.h"
#include "tests/support/MatchRunnerWorld.h"

namespace {
/// Two to four machines joined by a line that takes a varying number of updates to carry each input.
struct LateLine {
    LateLine(int machines, int players, const std::array<uint8_t, net::kSeats>& owners, int window, int delay,
             int updates, int32_t seed)
        : seed(seed), updates(updates) {
        script = MatchRunner::generateScript(static_cast<uint32_t>(seed), players, updates + 8);
        for (int m = 0; m < machines; ++m) {
            worlds.push_back(std::make_unique<MatchRunnerWorld>(seed, players, owners));
            net::RollbackConfig config;
            config.machines = machines;
            config.localMachine = m;
            config.seatOwner = owners;
            config.window = window;
            config.inputDelay = delay;
            drivers.push_back(std::make_unique<net::RollbackDriver>(*worlds.back(), config));
        }
        for (int seat = 0; seat < net::kSeats; ++seat) {
            held[static_cast<size_t>(seat)] = MatchRunnerWorld::heldControls(script, seat, updates + 8);
        }
        this->owners = owners;
    }

    net::MachineInput localInput(int machine, uint32_t update) const {
        net::MachineInput input = 0;
        for (int seat = 0; seat < net::kSeats; ++seat) {
            const auto& controls = held[static_cast<size_t>(seat)];
            if (owners[static_cast<size_t>(seat)] == machine && update < controls.size())
                input |= net::MachineInput{controls[update]} << (8 * seat);
        }
        return input;
    }

    /// Plays until every machine has every update final; an input given at tick t arrives at tick t + lag. With
    /// `leaveAt`, the last machine leaves once it has given its inputs up to that update: the others hear at once
    /// that the computer plays its seat from there on.
    void play(int (*lag)(uint32_t update, int from, int to), uint32_t leaveAt = 0) {
        struct InFlight {
            int arrives;
            int from;
            int to;
            uint32_t update;
            net::MachineInput input;
        };
        std::vector<InFlight> line;
        const auto target = static_cast<uint32_t>(updates);
        for (int tick = 0; tick < 20 * updates; ++tick) {
            bool done = true;
            for (size_t m = 0; m < drivers.size(); ++m) {
                net::RollbackDriver& driver = *drivers[m];
                const int machine = static_cast<int>(m);
                if (m == left) continue;
                if (leaveAt > 0 && m + 1 == drivers.size() && driver.knownUntil(machine) == leaveAt) {
                    left = m;
                    for (size_t other = 0; other < m; ++other)
                        EXPECT_TRUE(drivers[other]->dropMachine(machine, leaveAt));
                    continue;
                }
                if (driver.currentUpdate() < target && driver.needsLocalInput()) {
                    const uint32_t update = driver.knownUntil(machine);
                    const net::MachineInput input = localInput(machine, update);
                    driver.addLocalInput(input);
                    for (size_t to = 0; to < drivers.size(); ++to) {
                        if (to == m) continue;
                        line.push_back({tick + lag(update, machine, static_cast<int>(to)), machine,
                                        static_cast<int>(to), update, input});
                    }
                }
                if (driver.currentUpdate() < target) {
                    driver.step();
                } else {
                    driver.correct();
                }
                worlds[m]->confirm(driver.confirmedUpdate());
                done = done && driver.confirmedUpdate() >= target;
            }
            for (auto it = line.begin(); it != line.end();) {
                if (it->arrives > tick) {
                    ++it;
                    continue;
                }
                EXPECT_TRUE(drivers[static_cast<size_t>(it->to)]->addRemoteInput(it->from, it->update, it->input));
                it = line.erase(it);
            }
            if (done) break;
        }
    }

    int32_t seed;
    int updates;
    std::vector<MatchRunner::Input> script;
    std::array<uint8_t, net::kSeats> owners{};
    std::array<std::vector<uint8_t>, net::kSeats> held;
    std::vector<std::unique_ptr<MatchRunnerWorld>> worlds;
    std::vector<std::unique_ptr<net::RollbackDriver>> drivers;
    /// The machine that left, if one did.
    size_t left = 99;
};

int countdownsOver = 0;

void countCountdowns(const std::wstring& entry) {
    if (entry.find(L"Countdown over at update") != std::wstring::npos) ++countdownsOver;
}

int onTime(uint32_t, int, int) {
    return 0;
}

/// Three to nine ticks, changing from update to update and from sender to receiver.
int uneven(uint32_t update, int from, int to) {
    return 3 + static_cast<int>((update * 7u + static_cast<uint32_t>(from) * 3u + static_cast<uint32_t>(to)) % 7u);
}
} // namespace

TEST(OnlineRollback, LateInputsEndInTheWorldAndReplayOfInputsOnTime) {
    constexpr uint8_t kComputer = net::kComputerOwner;
    struct Case {
        const char* name;
        int machines;
        std::array<uint8_t, net::kSeats> owners;
        int delay;
        uint32_t leaveAt;
    };
    const Case cases[] = {
        {"two machines, no delay", 2, {0, 1, 0, 1}, 0, 0},
        {"two machines, two updates of delay", 2, {0, 1, 1, 0}, 2, 0},
        {"four machines", 4, {0, 1, 2, 3}, 1, 0},
        {"two machines and two computer players", 2, {0, 1, kComputer, kComputer}, 1, 0},
        {"a machine leaves and the computer plays on", 3, {0, kComputer, 1, 2}, 1, 300},
    };
    constexpr int kUpdates = 420;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LateLine reference(c.machines, 4, c.owners, 0, c.delay, kUpdates, 11);
        reference.play(onTime, c.leaveAt);
        LateLine late(c.machines, 4, c.owners, 8, c.delay, kUpdates, 11);
        // The end of the countdown is logged once on each machine, however often its update is played again.
        countdownsOver = 0;
        DebugLog::instance().setListener(countCountdowns);
        late.play(uneven, c.leaveAt);
        DebugLog::instance().setListener(nullptr);
        EXPECT_EQ(countdownsOver, c.machines);
        if (c.leaveAt > 0) {
            EXPECT_EQ(late.left, late.drivers.size() - 1) << "the machine left";
            EXPECT_NE(late.worlds[0]->getRunner().state().getComputerPlayer(3), nullptr)
                << "the computer took its seat";
        }
        int rollbacks = 0;
        for (size_t m = 0; m < late.drivers.size(); ++m) {
            if (m == late.left) continue;
            ASSERT_EQ(late.drivers[m]->confirmedUpdate(), static_cast<uint32_t>(kUpdates));
            EXPECT_EQ(late.worlds[m]->hash(), reference.worlds[0]->hash()) << "machine " << m;
            EXPECT_EQ(late.worlds[m]->getRunner().state().getRecording().serialise(),
                      reference.worlds[0]->getRunner().state().getRecording().serialise())
                << "machine " << m;
            rollbacks += late.drivers[m]->rollbacks();
        }
        EXPECT_GT(rollbacks, 0) << "the late line made the machines go back";
    }
}

TEST(OnlineRollback, AGameOverTakenBackSlidesItsResultInAfresh) {
    MatchFixture match(2);
    GamePlayState& state = *match.state;
    state.saveUpdate(0);
    match.tank(1).armour = 0.0f;
    match.updates(20);
    ASSERT_TRUE(state.isGameOver());
    const float slidIn = state.screen->resultPosition.x;
    state.restoreUpdate(0);
    ASSERT_FALSE(state.isGameOver());
    // The same game over played again slides in as far as the first time, not on from where that one was.
    match.tank(1).armour = 0.0f;
    match.updates(20);
    ASSERT_TRUE(state.isGameOver());
    EXPECT_EQ(state.screen->resultPosition.x, slidIn);
}
