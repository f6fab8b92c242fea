/*
 * Runs several RollbackDriver instances in one process over a simulated lossy, delayed link and
 * checks that every machine ends with the same world hash as a single world fed the same scripted
 * inputs with nothing predicted. Mesh owns one FakeRollbackWorld and one driver per machine. Each
 * tick, every machine gives local input when asked, steps, then sends its last 16 known local
 * inputs as Packets that are delivered on a later tick or dropped by a seeded pattern. The tests
 * after the mesh probe one driver directly: prediction by holding the last known input up to the
 * window, replay after a late correction, refusal of inconsistent remote inputs, and handing a
 * dropped machine's seats to the computer.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "src/net/RollbackDriver.h"
#include "tests/support/FakeRollbackWorld.h"

namespace {
using net::MachineInput;
using net::RollbackConfig;
using net::RollbackDriver;

// Every machine must reach this many updates, and referenceHash replays the same count. The
// confirmed-hash check expects kUpdates / 60 entries, which is 10 here.
constexpr int kUpdates = 600;

// Machine m plays seat m; its input changes every few updates in a pattern of its own.
MachineInput scripted(int machine, uint32_t update) {
    // The update is split into buckets of 5 + 3 * machine updates, so machine 0 changes input
    // every 5 updates and machine 1 every 8. Inside a bucket k is constant, so a prediction that
    // holds the last input can only miss at a bucket edge.
    uint32_t k = (update / (5 + 3 * static_cast<uint32_t>(machine))) * 2654435761u + static_cast<uint32_t>(machine);
    k ^= k >> 15;
    // Only the control bits survive, shifted into the machine's own byte: machine 2's bits land in
    // bits 16 to 23, so the inputs of different machines never overlap.
    return MachineInput{static_cast<uint8_t>(k & net::kControlBits)} << (8 * machine);
}

// The settings for every packet in the mesh. lossPercent is compared with a draw in 0..99, so 10
// drops about one packet in ten and 0 drops none.
struct Link {
    int delay = 0;  // ticks a packet travels
    int jitter = 0; // extra ticks, up to this many
    int lossPercent = 0;
};

// One input of one update, sent from one machine to one other; arrives is the tick on which it is
// delivered.
struct Packet {
    int arrives = 0;
    int from = 0;
    int to = 0;
    uint32_t update = 0;
    MachineInput input = 0;
};

// N machines in one process: each steps once per tick and sends its last 16 inputs to every other machine over a
// lossy, late link drawn from a fixed pattern.
struct Mesh {
    // Seats below the machine count belong to the machine with the same number and the rest to the
    // computer, so with 2 machines every seat from 2 up is kComputerOwner. Each world is made
    // before its driver, which takes it by reference; unique_ptr keeps its address fixed as the
    // vector grows.
    Mesh(int machines, int window, int inputDelay, Link link) : link(link) {
        for (int m = 0; m < machines; ++m) {
            RollbackConfig config;
            config.machines = machines;
            config.localMachine = m;
            config.window = window;
            config.inputDelay = inputDelay;
            for (int seat = 0; seat < net::kSeats; ++seat) {
                config.seatOwner[static_cast<size_t>(seat)] =
                    seat < machines ? static_cast<uint8_t>(seat) : net::kComputerOwner;
            }
            worlds.push_back(std::make_unique<FakeRollbackWorld>(window + 1));
            drivers.push_back(std::make_unique<RollbackDriver>(*worlds.back(), config));
        }
    }
    // A linear congruential step whose shift drops the low bits before the modulo, giving a value
    // in 0..n-1. The seed starts at 7 in every Mesh, so each run sees the same losses and delays.
    uint32_t draw(uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    }
    bool done() const {
        for (const auto& d : drivers) {
            if (d->currentUpdate() < kUpdates) return false;
        }
        return true;
    }
    // A machine that has reached kUpdates stops stepping but keeps resending its last 16 inputs,
    // so machines still behind can confirm the final updates.
    void tick() {
        ++now;
        for (size_t m = 0; m < drivers.size(); ++m) {
            RollbackDriver& d = *drivers[m];
            const int machine = static_cast<int>(m);
            if (d.currentUpdate() < kUpdates) {
                if (d.needsLocalInput()) {
                    // The script is indexed by the machine's knownUntil, which is an update
                    // number, so referenceHash can recompute the same input from that number
                    // alone.
                    d.addLocalInput(scripted(machine, d.knownUntil(machine)));
                }
                d.step();
            }
            const uint32_t newest = d.knownUntil(machine);
            // Resending a sliding window covers losses. With newest = 20, updates 4 to 19 go out
            // again. Near the start u begins at 0 so the unsigned subtraction cannot wrap.
            for (uint32_t u = newest > 16 ? newest - 16 : 0; u < newest; ++u) {
                for (size_t to = 0; to < drivers.size(); ++to) {
                    // One loss draw is taken per destination, so each receiver loses packets on
                    // its own.
                    if (to == m || static_cast<int>(draw(100)) < link.lossPercent) continue;
                    const int travel = link.delay + (link.jitter > 0 ? static_cast<int>(draw(link.jitter + 1)) : 0);
                    // With delay 3 and jitter 2 a packet arrives 3 to 5 ticks later, so packets
                    // can overtake each other.
                    inFlight.push_back({now + travel, machine, static_cast<int>(to), u, d.inputOf(machine, u)});
                }
            }
        }
        // Packets that are due are delivered and the rest are carried over. Every delivery must be
        // accepted, so the resent duplicates have to match what the receiver already holds.
        std::deque<Packet> later;
        for (const Packet& p : inFlight) {
            if (p.arrives > now) {
                later.push_back(p);
            } else {
                EXPECT_TRUE(drivers[static_cast<size_t>(p.to)]->addRemoteInput(p.from, p.update, p.input));
            }
        }
        inFlight.swap(later);
    }

    Link link;
    int now = 0;
    uint32_t seed = 7;
    std::vector<std::unique_ptr<FakeRollbackWorld>> worlds;
    std::vector<std::unique_ptr<RollbackDriver>> drivers;
    std::deque<Packet> inFlight;
};

// The match as if every machine sat at one screen: every input known in time.
uint64_t referenceHash(int machines, int inputDelay, uint32_t updates) {
    FakeRollbackWorld world;
    for (uint32_t u = 0; u < updates; ++u) {
        net::SeatInputs seats{};
        // Inputs are given from the delay on; the updates before it are played empty.
        for (int m = 0; m < machines && u >= static_cast<uint32_t>(inputDelay); ++m) {
            // Shifting right by 8 * m recovers the byte that scripted placed for machine m, for
            // example machine 1's bits 8 to 15.
            seats[static_cast<size_t>(m)] = static_cast<uint8_t>(scripted(m, u) >> (8 * m));
        }
        world.advance(seats);
    }
    return world.hash();
}

struct MeshCase {
    const char* name;
    int machines;
    int window;
    int inputDelay;
    Link link;
};

class RollbackMeshTest : public testing::TestWithParam<MeshCase> {};

TEST_P(RollbackMeshTest, EveryMachineEndsWithTheWorldOfOneScreen) {
    const MeshCase& c = GetParam();
    Mesh mesh(c.machines, c.window, c.inputDelay, c.link);
    // The 100000-tick cap turns a stalled mesh into a failed assertion instead of a hang.
    for (int tick = 0; tick < 100000 && !mesh.done(); ++tick) mesh.tick();
    ASSERT_TRUE(mesh.done());
    const uint64_t expected = referenceHash(c.machines, c.inputDelay, kUpdates);
    int rollbacks = 0;
    for (size_t m = 0; m < mesh.drivers.size(); ++m) {
        // The last updates may still be predicted: let the stragglers' inputs arrive first.
        for (int tick = 0; tick < 1000 && mesh.drivers[m]->confirmedUpdate() < kUpdates; ++tick) mesh.tick();
        // One more step lets the driver act on the inputs that just arrived before the hash is
        // read.
        mesh.drivers[m]->step();
        EXPECT_EQ(mesh.worlds[m]->hash(), expected) << "machine " << m;
        // No restore may reach further back than the configured window.
        EXPECT_LE(mesh.worlds[m]->deepestRestore, c.window) << "machine " << m;
        const auto hashes = mesh.drivers[m]->takeConfirmedHashes();
        // There is one confirmed hash per 60 updates: 600 / 60 = 10 entries, the last for update
        // 600 itself.
        EXPECT_EQ(hashes.size(), kUpdates / 60u);
        EXPECT_EQ(hashes.back().update, static_cast<uint32_t>(kUpdates));
        EXPECT_EQ(hashes.back().hash, expected);
        rollbacks += mesh.drivers[m]->rollbacks();
    }
    // With window 0 nothing may be predicted, so there can be no rollbacks. With a window and a
    // delayed link, some prediction must have been corrected. A zero-delay link is checked neither
    // way.
    if (c.window == 0) {
        EXPECT_EQ(rollbacks, 0);
    } else if (c.link.delay > 0) {
        EXPECT_GT(rollbacks, 0);
    }
}

// four_beyond_the_window delays packets by 12 to 16 ticks, longer than its window of 8, so its
// drivers must wait rather than predict past the window. three_lockstep has window 0.
INSTANTIATE_TEST_SUITE_P(Links, RollbackMeshTest,
                         testing::Values(MeshCase{"two_at_once", 2, 8, 0, {0, 0, 0}},
                                         MeshCase{"two_late_lossy", 2, 8, 0, {3, 2, 10}},
                                         MeshCase{"four_late_lossy_delayed", 4, 8, 2, {4, 3, 10}},
                                         MeshCase{"four_beyond_the_window", 4, 8, 1, {12, 4, 20}},
                                         MeshCase{"three_lockstep", 3, 0, 2, {3, 2, 10}}),
                         [](const testing::TestParamInfo<MeshCase>& info) { return std::string(info.param.name); });

// Seat owners and input delay keep RollbackConfig's defaults; machine 1 is the only remote peer.
RollbackConfig twoMachines(int window) {
    RollbackConfig config;
    config.machines = 2;
    config.localMachine = 0;
    config.window = window;
    return config;
}

TEST(RollbackDriverTest, AMissingInputIsTheLastKnownOneHeldAndTheWindowStopsPrediction) {
    FakeRollbackWorld world;
    RollbackDriver driver(world, twoMachines(8));
    const MachineInput fire = MachineInput{0x10} << 8;
    // Only update 0 of machine 1 is known, so every later update predicts machine 1 by holding
    // this fire input.
    ASSERT_TRUE(driver.addRemoteInput(1, 0, fire));
    int played = 0;
    for (int i = 0; i < 20; ++i) {
        if (driver.needsLocalInput()) driver.addLocalInput(0);
        if (driver.step()) ++played;
    }
    // Update 0 is known; updates 1..8 are predicted, then the driver waits.
    EXPECT_EQ(played, 9);
    EXPECT_EQ(driver.currentUpdate(), 9u);
    EXPECT_EQ(world.lastInputs[1], 0x10);
    // A confirmedUpdate of 1 means only update 0 has every input known.
    EXPECT_EQ(driver.confirmedUpdate(), 1u);
    EXPECT_EQ(world.restores, 0);

    // The real input of update 1 was a release: updates 1..8 are played again from the save before update 1.
    ASSERT_TRUE(driver.addRemoteInput(1, 1, 0));
    EXPECT_EQ(driver.confirmedUpdate(), 1u);
    driver.addLocalInput(0);
    EXPECT_TRUE(driver.step());
    EXPECT_EQ(world.restores, 1);
    // The restore goes back 8 updates, from update 9 to the save before update 1, which is exactly
    // the window.
    EXPECT_EQ(world.deepestRestore, 8);
    EXPECT_EQ(driver.updatesReplayed(), 8);
    // history[5] is update 5, replayed with the real release, so seat 1 reads 0.
    EXPECT_EQ(world.history[5][1], 0);
}

TEST(RollbackDriverTest, RefusesInputsThatNoHonestPeerSends) {
    FakeRollbackWorld world;
    RollbackDriver driver(world, twoMachines(8));
    // A repeated identical input is accepted, so resends do no harm. A conflicting input, the
    // local machine's own number, a machine outside the match or an update past kMaxAhead are all
    // refused.
    ASSERT_TRUE(driver.addRemoteInput(1, 0, 0x100));
    EXPECT_TRUE(driver.addRemoteInput(1, 0, 0x100)) << "a repeat";
    EXPECT_FALSE(driver.addRemoteInput(1, 0, 0x200)) << "a different input for a known update";
    EXPECT_FALSE(driver.addRemoteInput(0, 1, 0x1)) << "the local machine's inputs";
    EXPECT_FALSE(driver.addRemoteInput(2, 1, 0x1)) << "a machine not in the match";
    EXPECT_FALSE(driver.addRemoteInput(1, RollbackDriver::kMaxAhead + 1, 0)) << "far ahead";
    EXPECT_TRUE(driver.addRemoteInput(1, 5, 0x300)) << "out of order but near";
    // knownUntil stays at 1 because the input for update 5 leaves a gap starting at update 1.
    EXPECT_EQ(driver.knownUntil(1), 1u);
}

TEST(RollbackDriverTest, ADroppedMachinesSeatsPassToTheComputerAtTheSameUpdateOnEveryMachine) {
    FakeRollbackWorld world;
    RollbackDriver driver(world, twoMachines(8));
    // Input 0x100 from machine 1 puts 0x01 in seat 1's byte.
    for (uint32_t u = 0; u < 3; ++u) ASSERT_TRUE(driver.addRemoteInput(1, u, 0x100));
    for (int i = 0; i < 6; ++i) {
        driver.addLocalInput(0);
        ASSERT_TRUE(driver.step());
    }
    // Dropping is refused at an update already covered by the machine's real input; update 3 is
    // the first one that is free.
    EXPECT_FALSE(driver.dropMachine(1, 2)) << "update 2 is already known with the machine's own input";
    ASSERT_TRUE(driver.dropMachine(1, 3));
    driver.addLocalInput(0);
    ASSERT_TRUE(driver.step());
    // Updates 3..5 were predicted with the held input and are played again with the computer's bit.
    EXPECT_EQ(world.restores, 1);
    EXPECT_EQ(world.history[2][1], 0x01);
    // Updates 3 to 6 carry kComputerBit, 6 being the update just played, and every update up to it
    // is now confirmed.
    for (size_t u = 3; u < 7; ++u) EXPECT_EQ(world.history[u][1], net::kComputerBit) << u;
    EXPECT_EQ(driver.confirmedUpdate(), 7u);
    // Nothing waits for the dropped machine any more.
    for (int i = 0; i < 20; ++i) {
        driver.addLocalInput(0);
        ASSERT_TRUE(driver.step());
    }
}
} // namespace
