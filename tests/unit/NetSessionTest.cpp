/*
 * Runs real sessions over loopback to check the online match end to end: machines gather, start,
 * play scripted inputs and must reach the same world hashes. Other tests add poor lines, wrong
 * codes, silent or flooding clients, junk datagrams, leavers and a world that drifts. Machine
 * pairs an OnlineMatch with a FakeRollbackWorld, and runUntil steps every machine, an optional
 * NetRelay and a per-round hook until a condition holds or time runs out. Match wires a host and
 * joiners through one relay, and Rogue is a bare ENet client that passes the handshake and then
 * sends whatever a test chooses.
 */
#include <gtest/gtest.h>

#include <enet/enet.h>

#include <chrono>
#include <functional>
#include <thread>

#include "src/net/NetMessage.h"
#include "src/net/OnlineMatch.h"
#include "tests/support/FakeRollbackWorld.h"
#include "tests/support/NetRelay.h"

namespace {
using namespace net;
using Clock = std::chrono::steady_clock;

// The code every honest joiner and Rogue sends; the handshake test changes it to check refusal.
const std::string kCode = "K7QWRT";

MachineInput scripted(int seat, uint32_t update) {
    // The input depends on the update only through update / (7 + 2 * seat), so each seat holds one
    // input for a run of updates: seat 1 keeps the same input for updates 0 to 8, then changes at
    // 9. Adding the seat keeps the seats from matching each other.
    uint32_t k = (update / (7 + 2 * static_cast<uint32_t>(seat))) * 2654435761u + static_cast<uint32_t>(seat);
    k ^= k >> 13;
    // Masked to the control bits so decode accepts it, then shifted into the seat's own byte.
    return MachineInput{static_cast<uint8_t>(k & kControlBits)} << (8 * seat);
}

// One machine: its session and match, and the fake world the match plays.
struct Machine {
    // Tests reset this to make the machine leave; frame and confirmed assume it is still set.
    std::unique_ptr<OnlineMatch> match;
    FakeRollbackWorld world;
    uint32_t stopAt = 0;

    // Before the match begins only the session is serviced, with a zero wait so a round never
    // blocks. begin is called on the first frame that finds the match ready, and after that the
    // callback supplies each update's input.
    void frame() {
        NetSession& session = match->getSession();
        if (match->isReady() && !match->hasBegun()) match->begin(world, 8);
        if (!match->hasBegun()) {
            session.service(0);
            return;
        }
        const int self = session.getMachine();
        const auto& owners = session.getStart()->seatOwner;
        match->frame([&](uint32_t update) {
            MachineInput input = 0;
            // A machine answers only for the seats the start message gives it, so the other seats'
            // inputs must arrive over the network.
            for (int seat = 0; seat < kSeats; ++seat) {
                if (owners[static_cast<size_t>(seat)] == self) input |= scripted(seat, update);
            }
            return input;
        });
    }
    // The driver is only asked for once the match has begun; before that this returns 0.
    uint32_t confirmed() { return match->hasBegun() ? match->getDriver()->confirmedUpdate() : 0; }
};

// Runs every machine and the relay until `done` or the time is up; false when the time ran out.
bool runUntil(std::vector<Machine*> machines, NetRelay* relay, const std::function<bool()>& done, int maxMs,
              const std::function<void()>& eachRound = {}) {
    // The round cap ends the loop even if the clock never passes the end time.
    const auto end = Clock::now() + std::chrono::milliseconds(maxMs);
    for (int round = 0; round < 1000000 && Clock::now() < end; ++round) {
        // The relay is pumped before the machines, so what it forwards can be read in the same
        // round.
        if (relay) relay->pump();
        for (Machine* m : machines) m->frame();
        if (eachRound) eachRound();
        if (done()) return true;
        // About 400 rounds a second: each machine sends fewer messages than a peer may.
        std::this_thread::sleep_for(std::chrono::microseconds(2500));
    }
    return false;
}

std::unique_ptr<OnlineMatch> hostMatch() {
    std::string error;
    // Port 0 lets the system choose a free port; port() reads back the one chosen.
    auto session = NetSession::host("127.0.0.1", 0, 1, kCode, error);
    // A failed host records its error as a test failure and yields nullptr.
    EXPECT_TRUE(session) << error;
    return session ? std::make_unique<OnlineMatch>(std::move(session)) : nullptr;
}

std::unique_ptr<OnlineMatch> joinMatch(uint16_t port, const std::string& code = kCode) {
    std::string error;
    auto session = NetSession::join("127.0.0.1", port, code, 1, error);
    EXPECT_TRUE(session) << error;
    return session ? std::make_unique<OnlineMatch>(std::move(session)) : nullptr;
}

Start settings(int players) {
    Start start;
    start.seed = 5;
    start.players = static_cast<uint8_t>(players);
    start.inputDelay = 1;
    return start;
}

// Host plus joiners through one relay, started and played to `updates` confirmed updates.
struct Match {
    Match(int machines, const NetRelay::Line& line) {
        host.match = hostMatch();
        // The relay listens on a port of its own and forwards to the host. Joiners connect to the
        // relay, so the line's conditions shape all of their traffic.
        relay = std::make_unique<NetRelay>(0, host.match->getSession().port(), line, 3);
        joiners.resize(static_cast<size_t>(machines - 1));
        for (Machine& j : joiners) j.match = joinMatch(relay->port());
    }
    std::vector<Machine*> all() {
        std::vector<Machine*> list{&host};
        for (Machine& j : joiners) list.push_back(&j);
        return list;
    }
    // The host counts itself, as the handshake test shows with a count of 1 for a host alone, so
    // gathering three machines means two joiners. start is tried only once gathering has
    // succeeded.
    bool gather(int machines) {
        return runUntil(
                   all(), relay.get(), [&] { return host.match->getSession().machineCount() == machines; }, 10000) &&
               host.match->getSession().start(settings(machines));
    }
    // The wait counts one own hash per 60 updates, which is why 240 updates yield the four hashes
    // checked below. A machine whose match has ended no longer holds the wait open.
    bool playTo(uint32_t updates, const std::function<void()>& eachRound = {}) {
        return runUntil(
            all(), relay.get(),
            [&] {
                for (Machine* m : all()) {
                    if (!m->match->hasEnded() && m->match->getSession().ownHashes().size() < updates / 60) return false;
                }
                return true;
            },
            60000, eachRound);
    }
    Machine host;
    std::vector<Machine> joiners;
    std::unique_ptr<NetRelay> relay;
};

// A raw ENet client that gives the right code and then sends whatever a test wants.
struct Rogue {
    explicit Rogue(uint16_t port) {
        // One outgoing peer and two channels; the tests send on channels 0 and 1.
        enet = enet_host_create(nullptr, 1, 2, 0, 0);
        // ENet needs both ends to agree on the checksum, so every raw client in these tests sets
        // enet_crc32.
        enet->checksum = enet_crc32;
        ENetAddress to{};
        enet_address_set_host_ip(&to, "127.0.0.1");
        to.port = port;
        link = enet_host_connect(enet, &to, 2, 0);
    }
    ~Rogue() { enet_host_destroy(enet); }
    Rogue(const Rogue&) = delete;
    Rogue& operator=(const Rogue&) = delete;
    void service() {
        ENetEvent event;
        while (enet_host_service(enet, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                Hello hello;
                std::copy(kCode.begin(), kCode.end(), hello.code.begin());
                // The Hello keeps its default seat count and is sent reliably on channel 0 as soon
                // as the connection opens.
                send(encode(hello), 0, ENET_PACKET_FLAG_RELIABLE);
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                Message message;
                if (decode(event.packet->data, event.packet->dataLength, message) &&
                    std::holds_alternative<Welcome>(message)) {
                    // machine stays 0 until a Welcome arrives, and tests wait for it to rise above
                    // 0, since 0 is the host's number.
                    machine = std::get<Welcome>(message).machine;
                }
                // Every received packet is destroyed here, whether or not it decoded.
                enet_packet_destroy(event.packet);
            }
        }
    }
    void send(const std::vector<uint8_t>& bytes, uint8_t channel, uint32_t flags) {
        enet_peer_send(link, channel, enet_packet_create(bytes.data(), bytes.size(), flags));
    }
    ENetHost* enet = nullptr;
    ENetPeer* link = nullptr;
    int machine = 0; ///< given by the host's welcome
};

struct LineCase {
    const char* name;
    int machines;
    NetRelay::Line line;
};

class NetMatchTest : public testing::TestWithParam<LineCase> {};

TEST_P(NetMatchTest, EveryMachineConfirmsTheSameWorldThroughAPoorLine) {
    const LineCase& c = GetParam();
    Match match(c.machines, c.line);
    ASSERT_TRUE(match.gather(c.machines));
    ASSERT_TRUE(match.playTo(240));
    const auto& expected = match.host.match->getSession().ownHashes();
    // Four hashes cover updates 60 to 240. Only the first four are compared, because machines may
    // have gone further.
    ASSERT_GE(expected.size(), 4u);
    for (Machine* m : match.all()) {
        EXPECT_FALSE(m->match->hasEnded()) << m->match->getSession().getEndReason();
        const auto& hashes = m->match->getSession().ownHashes();
        ASSERT_GE(hashes.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(hashes[i].update, expected[i].update);
            EXPECT_EQ(hashes[i].hash, expected[i].hash) << "machine " << m->match->getSession().getMachine();
        }
    }
    // Even on the poor line the host must have compared at least one hash and refused no honest
    // machine.
    EXPECT_GT(match.host.match->getSession().hashesCompared(), 0);
    EXPECT_EQ(match.host.match->getSession().peersRefused(), 0);
    for (Machine* m : match.all()) {
        const RollbackDriver& d = *m->match->getDriver();
        // Mean rollback depth divides replayed updates by rollbacks, giving 0 for a run with none.
        std::printf("machine %d: %u updates, %d rollbacks, mean depth %.1f\n", m->match->getSession().getMachine(),
                    d.currentUpdate(), d.rollbacks(),
                    d.rollbacks() ? static_cast<double>(d.updatesReplayed()) / d.rollbacks() : 0.0);
    }
}

// Two machines on a clean line, and four through a line with the listed faults; each test is named
// after its case.
INSTANTIATE_TEST_SUITE_P(Lines, NetMatchTest,
                         testing::Values(LineCase{"two_direct", 2, {}},
                                         LineCase{"four_poor_line", 4, {100, 20, 0.05, 0.01, 0.01}}),
                         [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(NetSessionTest, OnlyTheRightCodeGetsPastTheHandshake) {
    struct Case {
        std::string code;
        bool joins;
    };
    // The wrong codes differ from kCode in one character or in all of them.
    const Case cases[] = {{kCode, true}, {"K7QWRS", false}, {"AAAAAA", false}};
    for (const Case& c : cases) {
        // A fresh host for each case, so one case's refusal cannot carry into the next.
        Machine host;
        host.match = hostMatch();
        Machine joiner;
        joiner.match = joinMatch(host.match->getSession().port(), c.code);
        NetSession& j = joiner.match->getSession();
        ASSERT_TRUE(runUntil(
            {&host, &joiner}, nullptr,
            [&] { return j.getPhase() == NetSession::Phase::Lobby || joiner.match->hasEnded(); }, 5000));
        EXPECT_EQ(j.getPhase() == NetSession::Phase::Lobby, c.joins) << c.code;
        EXPECT_EQ(host.match->getSession().machineCount(), c.joins ? 2 : 1) << c.code;
        // A pending handshake is cleared in both outcomes.
        EXPECT_EQ(host.match->getSession().pendingCount(), 0) << c.code;
        if (!c.joins) {
            EXPECT_EQ(j.getEndReason(), "The host refused the match code");
            // The refusal is no larger than the request it answers.
            EXPECT_LE(host.match->getSession().bytesSent(), j.bytesSent()) << c.code;
        }
    }
}

TEST(NetSessionTest, JoinersSeeTheHostsSeatPlanChangeAndTheStartFollowsIt) {
    Machine host;
    host.match = hostMatch();
    NetSession& h = host.match->getSession();
    std::vector<Machine> joiners(2);
    for (Machine& j : joiners) j.match = joinMatch(h.port());
    std::vector<Machine*> all{&host, &joiners[0], &joiners[1]};
    // Each joiner hears the plan for three players: the host's seat, one seat each, nobody else's.
    h.setLobbyPlayers(3);
    auto heard = [&](const Lobby& want) {
        for (const Machine& j : joiners) {
            const auto& lobby = j.match->getSession().getLobby();
            // Lobbies are compared by their encodings, so every field must agree.
            if (!lobby || encode(*lobby) != encode(want)) return false;
        }
        return true;
    };
    Lobby three;
    three.players = 3;
    three.machines = 3;
    three.seatOwner = {0, 1, 2, kComputerOwner};
    ASSERT_TRUE(runUntil(
        all, nullptr, [&] { return heard(three); }, 10000));
    // Two players: the second joiner has no seat any more, and hears so.
    h.setLobbyPlayers(2);
    Lobby two = three;
    two.players = 2;
    two.seatOwner = {0, 1, kComputerOwner, kComputerOwner};
    ASSERT_TRUE(runUntil(
        all, nullptr, [&] { return heard(two); }, 10000));
    // The first joiner leaves: the second takes its seat in the plan.
    joiners[0].match.reset();
    std::vector<Machine*> left{&host, &joiners[1]};
    ASSERT_TRUE(runUntil(
        left, nullptr,
        [&] {
            const auto& lobby = joiners[1].match->getSession().getLobby();
            // Machine 2 now owns seat 1, and the host counts itself and one joiner.
            return lobby && lobby->seatOwner[1] == 2 && h.machineCount() == 2;
        },
        10000));
    ASSERT_TRUE(h.start(settings(2)));
    EXPECT_EQ(h.getStart()->seatOwner, joiners[1].match->getSession().getLobby()->seatOwner);
    // Machine numbers are not reused, so owner 2 remains. machines must stay 3 to cover it, as the
    // range rule in the message tests requires.
    EXPECT_EQ(h.getStart()->machines, 3) << "machine numbers stay as they were given";
}

TEST(NetSessionTest, SilentStrangersAreFewAndGoAway) {
    Machine host;
    host.match = hostMatch();
    NetSession& session = host.match->getSession();
    // Eight clients that connect and never say a word.
    ENetHost* strangers = enet_host_create(nullptr, 8, 2, 0, 0);
    ASSERT_NE(strangers, nullptr);
    strangers->checksum = enet_crc32;
    ENetAddress to{};
    enet_address_set_host_ip(&to, "127.0.0.1");
    to.port = session.port();
    for (int i = 0; i < 8; ++i) enet_host_connect(strangers, &to, 2, 0);
    int mostPending = 0;
    auto serviceStrangers = [&] {
        ENetEvent event;
        while (enet_host_service(strangers, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
        // The pending count is sampled each round to find its peak.
        mostPending = std::max(mostPending, session.pendingCount());
    };
    // The result of this wait is not asserted; the two checks after it tell which condition
    // failed.
    runUntil(
        {&host}, nullptr, [&] { return session.peersRefused() >= 4 && mostPending == NetSession::kMaxPending; }, 3000,
        serviceStrangers);
    EXPECT_EQ(mostPending, NetSession::kMaxPending);
    EXPECT_GE(session.peersRefused(), 4);
    // Strangers that never send a Hello must be cleared within kPendingMs, with three seconds of
    // slack.
    ASSERT_TRUE(runUntil(
        {&host}, nullptr, [&] { return session.pendingCount() == 0; }, NetSession::kPendingMs + 3000,
        serviceStrangers));
    // Nothing said to strangers outweighs what they sent: the host is no amplifier.
    EXPECT_LE(session.bytesSent(), strangers->totalSentData);
    std::printf("strangers sent %u bytes, the host answered %llu\n", strangers->totalSentData,
                static_cast<unsigned long long>(session.bytesSent()));
    // Their places are free again for a joiner with the code.
    Machine joiner;
    joiner.match = joinMatch(session.port());
    // The strangers' host is still serviced while the real joiner comes in.
    EXPECT_TRUE(runUntil(
        {&host, &joiner}, nullptr, [&] { return session.machineCount() == 2; }, 5000, serviceStrangers));
    enet_host_destroy(strangers);
}

TEST(NetSessionTest, JunkAndABadPeerNeverStopTheMatch) {
    Match match(2, {});
    // A third machine that joins with the code and then sends nonsense: it is dropped, its seat goes to the computer.
    Rogue rogue(match.host.match->getSession().port());
    auto serviceRogue = [&] { rogue.service(); };
    ASSERT_TRUE(runUntil(
        match.all(), match.relay.get(), [&] { return rogue.machine > 0; }, 5000, serviceRogue));
    ASSERT_TRUE(match.gather(3));
    NetSession& host = match.host.match->getSession();
    bool sentBad = false;
    int junkRounds = 0;
    auto junk = [&] {
        // 250 calls of 40 datagrams each make the 10,000 printed below; the round number is passed
        // along with each call.
        if (junkRounds < 250) NetRelay::sendJunk(host.port(), 40, static_cast<uint32_t>(junkRounds++));
    };
    const auto junkStart = Clock::now();
    ASSERT_TRUE(match.playTo(300, [&] {
        serviceRogue();
        // The others wait for the silent rogue's inputs until it is dropped.
        const uint32_t now = match.host.match->hasBegun() ? match.host.match->getDriver()->currentUpdate() : 0;
        if (now >= 8 && !sentBad) {
            // A truncated inputs message, then an oversized one.
            rogue.send({5, 1, 0}, 1, ENET_PACKET_FLAG_UNSEQUENCED);
            rogue.send(std::vector<uint8_t>(kMaxMessageBytes + 10, 5), 1, 0);
            sentBad = true;
        }
        // Junk datagrams at about 10,000 a second while the match runs.
        if (now >= 8) junk();
    }));
    // Junk continues after playTo until all 250 rounds have been sent.
    ASSERT_TRUE(runUntil(
        match.all(), match.relay.get(), [&] { return junkRounds == 250; }, 20000, junk));
    const double junkSeconds = std::chrono::duration<double>(Clock::now() - junkStart).count();
    std::printf("junk: 10000 datagrams in %.2f s\n", junkSeconds);
    EXPECT_TRUE(sentBad);
    // Exactly one peer, the rogue, is refused, and the host's driver records a drop for its
    // machine.
    EXPECT_EQ(host.peersRefused(), 1);
    EXPECT_NE(match.host.match->getDriver()->droppedFrom(rogue.machine), RollbackDriver::kNever);
    const auto& a = host.ownHashes();
    const auto& b = match.joiners[0].match->getSession().ownHashes();
    ASSERT_GE(a.size(), 5u);
    ASSERT_GE(b.size(), 5u);
    // The host and the honest joiner must agree on the first five hashes despite the rogue and the
    // junk.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(a[i].hash, b[i].hash) << i;
    EXPECT_FALSE(match.joiners[0].match->hasEnded()) << match.joiners[0].match->getSession().getEndReason();
}

TEST(NetSessionTest, AMachineThatLeavesIsPlayedByTheComputerAndTheHostLeavingEndsTheMatch) {
    Match match(3, {});
    ASSERT_TRUE(match.gather(3));
    // Waiting for 90 confirmed updates puts the match well under way with all three machines
    // before one leaves.
    ASSERT_TRUE(runUntil(
        match.all(), match.relay.get(), [&] { return match.host.confirmed() >= 90; }, 20000));
    // The second joiner is taken here as machine 2, the number checked with droppedFrom below.
    match.joiners[1].match.reset();
    std::vector<Machine*> left{&match.host, &match.joiners[0]};
    ASSERT_TRUE(runUntil(
        left, match.relay.get(),
        [&] {
            return match.host.match->getSession().ownHashes().size() >= 5 &&
                   match.joiners[0].match->getSession().ownHashes().size() >= 5;
        },
        20000));
    const auto& a = match.host.match->getSession().ownHashes();
    const auto& b = match.joiners[0].match->getSession().ownHashes();
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(a[i].hash, b[i].hash) << i;
    EXPECT_NE(match.joiners[0].match->getDriver()->droppedFrom(2), RollbackDriver::kNever);

    // After the host is gone only the remaining joiner runs, so it must notice on its own that the
    // host left.
    match.host.match.reset();
    std::vector<Machine*> last{&match.joiners[0]};
    ASSERT_TRUE(runUntil(
        last, match.relay.get(), [&] { return match.joiners[0].match->hasEnded(); }, 10000));
    EXPECT_EQ(match.joiners[0].match->getSession().getEndReason(), "The host left the match");
}

TEST(NetSessionTest, WorldsThatDriftApartStopTheMatchEverywhere) {
    Match match(2, {});
    // The joiner's fake world departs from the host's at update 100, so the first hash to differ
    // is the one at 120.
    match.joiners[0].world.strayAt = 100;
    ASSERT_TRUE(match.gather(2));
    // playTo returns once both matches have ended, because ended machines are not waited for.
    ASSERT_TRUE(match.playTo(600));
    for (Machine* m : match.all()) {
        EXPECT_TRUE(m->match->hasEnded());
        EXPECT_EQ(m->match->getSession().getEndReason(), "OUT OF SYNC AT UPDATE 120");
    }
    // The host counts exactly one comparison before the match stops.
    EXPECT_EQ(match.host.match->getSession().hashesCompared(), 1);
}

TEST(NetSessionTest, APeerThatSendsTooMuchIsDropped) {
    Machine host;
    host.match = hostMatch();
    NetSession& session = host.match->getSession();
    Rogue rogue(session.port());
    auto serviceRogue = [&] { rogue.service(); };
    ASSERT_TRUE(runUntil(
        {&host}, nullptr, [&] { return rogue.machine > 0; }, 5000, serviceRogue));
    EXPECT_EQ(session.machineCount(), 2);
    // Well-formed reports, far more of them in a second than any honest machine sends.
    for (int i = 0; i < NetSession::kMaxMessagesPerSecond + 50; ++i) {
        // All reports are sent at once, unsequenced on channel 1, so they arrive within the same
        // second.
        rogue.send(encode(HashReport{60, 1}), 1, ENET_PACKET_FLAG_UNSEQUENCED);
    }
    ASSERT_TRUE(runUntil(
        {&host}, nullptr, [&] { return session.peersRefused() == 1; }, 5000, serviceRogue));
    // Refusing the peer removes it, leaving the host alone.
    EXPECT_EQ(session.machineCount(), 1);
}

TEST(NetSessionTest, AMachineSilentForFiveSecondsIsDroppedAndTheOthersPlayOn) {
    Machine host;
    host.match = hostMatch();
    // The near machine connects straight to the host and the far one through the relay, so cutting
    // the relay's line silences only the far one.
    NetRelay relay(0, host.match->getSession().port(), {}, 5);
    Machine near;
    near.match = joinMatch(host.match->getSession().port());
    Machine far;
    far.match = joinMatch(relay.port());
    std::vector<Machine*> all{&host, &near, &far};
    ASSERT_TRUE(runUntil(
        all, &relay, [&] { return host.match->getSession().machineCount() == 3; }, 10000));
    ASSERT_TRUE(host.match->getSession().start(settings(3)));
    ASSERT_TRUE(runUntil(
        all, &relay, [&] { return host.confirmed() >= 60; }, 10000));
    // The far machine's line goes dead both ways; it keeps running, unheard.
    relay.setLine({0, 0, 1.0, 0, 0});
    const auto cut = Clock::now();
    // Read while the far machine is still connected; it keeps running afterwards but is never
    // heard.
    const int farMachine = far.match->getSession().getMachine();
    ASSERT_TRUE(runUntil(
        all, &relay, [&] { return host.match->getDriver()->droppedFrom(farMachine) != RollbackDriver::kNever; },
        15000));
    const double silentSeconds = std::chrono::duration<double>(Clock::now() - cut).count();
    // The drop must come between 4 and 8 seconds after the cut, around the five seconds of silence
    // named in the test.
    EXPECT_GE(silentSeconds, 4.0);
    EXPECT_LE(silentSeconds, 8.0);
    // The hash count at the drop; the two remaining machines must then agree on three more hashes
    // as well as on every earlier one.
    const size_t before = host.match->getSession().ownHashes().size();
    std::vector<Machine*> left{&host, &near};
    ASSERT_TRUE(runUntil(
        left, &relay,
        [&] {
            return host.match->getSession().ownHashes().size() >= before + 3 &&
                   near.match->getSession().ownHashes().size() >= before + 3;
        },
        10000));
    const auto& a = host.match->getSession().ownHashes();
    const auto& b = near.match->getSession().ownHashes();
    for (size_t i = 0; i < before + 3; ++i) EXPECT_EQ(a[i].hash, b[i].hash) << i;
    EXPECT_FALSE(near.match->hasEnded()) << near.match->getSession().getEndReason();
}
} // namespace
