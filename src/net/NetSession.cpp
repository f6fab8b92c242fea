/*
 * Runs one networked match over ENet, either as the host or as a joiner. The host takes in joiners
 * whose Hello has the right version and code. It numbers them as machines 1 to 3, keeps them up to
 * date with the lobby's seat plan, and then sends them the Start settings. A joiner moves from
 * Connecting to Lobby to Playing as Welcome and Start arrive. During play the caller must call
 * service and sendInputs regularly: inputs travel unreliably between the attached RollbackDriver
 * and the peers, while hash reports travel reliably so that the host can compare worlds. Peers
 * that go silent, flood, or send bad or out-of-place messages are dropped, and on the host their
 * seats pass to the computer.
 */
#include "src/net/NetSession.h"

#include <enet/enet.h>

#include <algorithm>

#include "helper/DebugLog.h"
#include "src/net/MatchCode.h"
#include "src/net/RollbackDriver.h"

namespace net {
namespace {
// Reliable session messages share one channel and unsequenced inputs use the other, so a lost
// input never holds up later ones.
constexpr uint8_t kSessionChannel = 0;
constexpr uint8_t kInputChannel = 1;
// Events handled in one service call at most: a flood waits for the next frame instead of stalling this one.
constexpr int kMaxEventsPerService = 2000;

// ENet is set up once for the process, on first use, and torn down at its end.
bool enetReady() {
    // A function-local static builds the library on the first call only, and its destructor runs
    // at program exit. Every later call returns the first result.
    struct Library {
        Library() : ok(enet_initialize() == 0) {}
        ~Library() {
            if (ok) enet_deinitialize();
        }
        bool ok;
    };
    static Library library;
    return library.ok;
}

const char* refusalText(RefuseReason reason) {
    switch (reason) {
    case RefuseReason::WrongCode: return "The host refused the match code";
    case RefuseReason::Full: return "The match is full";
    case RefuseReason::Version: return "The host runs another version of the game";
    case RefuseReason::Started: return "The match has already started";
    }
    return "The host refused";
}
} // namespace

// Takes ownership of the ENet host, which the destructor destroys.
NetSession::NetSession(Role role, _ENetHost* enet) : role(role), enet(enet) {}

NetSession::~NetSession() {
    // The factory functions can return before the session owns a host, so there may be nothing to
    // tear down.
    if (!enet) return;
    // Disconnecting every peer and then flushing pushes the disconnect notices out before the host
    // is destroyed.
    for (auto& [peer, info] : peers) enet_peer_disconnect_now(peer, 0);
    enet_host_flush(enet);
    enet_host_destroy(enet);
}

std::unique_ptr<NetSession> NetSession::host(const std::string& bindAddress, uint16_t port, int localSeats,
                                             const std::string& code, std::string& error) {
    if (!enetReady()) {
        error = "The network library did not start";
        return nullptr;
    }
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    // An empty bind address keeps ENET_HOST_ANY, so the host listens on every interface.
    if (!bindAddress.empty() && enet_address_set_host_ip(&address, bindAddress.c_str()) != 0) {
        error = "Not an address: " + bindAddress;
        return nullptr;
    }
    // Peer slots: three joiners beyond the host, plus room for peers that have connected but not
    // yet sent their code. Two channels match the session and input channels.
    ENetHost* enet = enet_host_create(&address, kMaxMachines - 1 + kMaxPending, 2, 0, 0);
    if (!enet) {
        error = "Cannot open UDP port " + std::to_string(port);
        return nullptr;
    }
    // Datagrams that are not ENet's own (junk, a stray program) fail the checksum and are dropped unread.
    enet->checksum = enet_crc32;
    std::unique_ptr<NetSession> session(new NetSession(Role::Host, enet));
    session->code = code;
    // Seat counts outside 1 to 4 are pulled into range. For example, 0 becomes 1 and 6 becomes 4.
    session->localSeats = std::clamp(localSeats, 1, kSeats);
    session->phase = Phase::Lobby;
    DEBUG_LOG(L"src/net/NetSession.cpp", __LINE__, L"NetSession: Hosting on UDP port " << port);
    return session;
}

std::unique_ptr<NetSession> NetSession::join(const std::string& address, uint16_t port, const std::string& code,
                                             int localSeats, std::string& error) {
    if (!enetReady()) {
        error = "The network library did not start";
        return nullptr;
    }
    ENetAddress to{};
    if (enet_address_set_host(&to, address.c_str()) != 0) {
        error = "Unknown host: " + address;
        return nullptr;
    }
    to.port = port;
    // A joiner needs a single outgoing connection. A null address lets the system pick the local
    // port.
    ENetHost* enet = enet_host_create(nullptr, 1, 2, 0, 0);
    if (!enet) {
        error = "Cannot open a UDP port";
        return nullptr;
    }
    // Uses the same checksum as the host, since both ends must agree on it.
    enet->checksum = enet_crc32;
    std::unique_ptr<NetSession> session(new NetSession(Role::Joiner, enet));
    session->code = code;
    session->localSeats = std::clamp(localSeats, 1, kSeats);
    session->hostPeer = enet_host_connect(enet, &to, 2, 0);
    if (!session->hostPeer) {
        error = "Cannot connect to " + address;
        return nullptr;
    }
    // ENet's own timeout uses the same silence limit that service enforces on the session clock.
    enet_peer_timeout(session->hostPeer, 0, kSilentMs, kSilentMs);
    // On a joiner, the peers map holds only the host, under machine 0. That entry counts as known,
    // not pending, so the silence check covers it.
    session->peers[session->hostPeer].connectedAt = enet_time_get();
    session->peers[session->hostPeer].machine = 0;
    DEBUG_LOG(L"src/net/NetSession.cpp", __LINE__, L"NetSession: Joining " << address << L" port " << port);
    return session;
}

int NetSession::machineCount() const {
    // A joiner learns the machine count only from Start, so it reports 0 in the lobby.
    if (role == Role::Joiner) return startSettings ? startSettings->machines : 0;
    int count = 1;
    // The host counts itself plus every welcomed peer. Pending peers, with a machine below 0, are
    // left out.
    for (const auto& [peer, info] : peers) count += info.machine >= 1 ? 1 : 0;
    return count;
}

int NetSession::pendingCount() const {
    int count = 0;
    for (const auto& [peer, info] : peers) count += info.machine < 0 ? 1 : 0;
    return count;
}

uint32_t NetSession::largestRoundTrip() const {
    uint32_t largest = 0;
    for (const auto& [peer, info] : peers) {
        // Pending peers are skipped, so only players' latency counts.
        if (info.machine >= 0) largest = std::max(largest, peer->roundTripTime);
    }
    return largest;
}

uint16_t NetSession::port() const {
    return enet->address.port;
}

uint64_t NetSession::bytesSent() const {
    return enet->totalSentData;
}
uint64_t NetSession::bytesReceived() const {
    return enet->totalReceivedData;
}

void NetSession::service(uint32_t waitMs) {
    ENetEvent event;
    int result = enet_host_service(enet, &event, waitMs);
    // The first call may wait up to waitMs. After that, enet_host_check_events drains what is
    // already queued without waiting, for at most kMaxEventsPerService events.
    for (int handled = 0; result > 0 && handled < kMaxEventsPerService; ++handled) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: onConnect(event.peer); break;
        case ENET_EVENT_TYPE_DISCONNECT: onDisconnect(event.peer); break;
        case ENET_EVENT_TYPE_RECEIVE:
            onReceive(event.peer, event.packet->data, event.packet->dataLength);
            // The packet is destroyed only after onReceive has decoded from it.
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_NONE: break;
        }
        if (!enet) return;
        result = enet_host_check_events(enet, &event);
    }
    const uint32_t now = enet_time_get();
    // ENet notices silence only when a resent message goes unanswered, which with its growing resend gaps can
    // take twice as long as the limit: the session keeps the limit on its own clock. A peer is heard through its
    // messages and through the acknowledgements of ENet's own pings (which keep an idle lobby alive).
    std::vector<ENetPeer*> silent;
    for (const auto& [peer, info] : peers) {
        // Unsigned subtraction below wraps correctly across the 32-bit millisecond clock.
        const uint32_t heard = std::max(info.lastHeard, peer->lastReceiveTime);
        if (info.machine >= 0 && peer->state == ENET_PEER_STATE_CONNECTED && now - heard >= kSilentMs) {
            silent.push_back(peer);
        }
    }
    // Peers are collected first because dropPeer erases from peers, which would break the loop
    // above.
    for (ENetPeer* peer : silent) {
        dropPeer(peer, "went silent");
        if (!enet) return;
    }
    if (role != Role::Host) return;
    // A peer that connected but never gave the code gives up its place.
    std::vector<ENetPeer*> late;
    for (const auto& [peer, info] : peers) {
        // Only the host has pending peers. On a joiner, the host's entry has machine 0 and is
        // never counted here.
        if (info.machine < 0 && now - info.connectedAt > kPendingMs) late.push_back(peer);
    }
    for (ENetPeer* peer : late) dropPeer(peer, "gave no match code in time");
}

void NetSession::onConnect(ENetPeer* peer) {
    if (role == Role::Joiner) {
        if (peer != hostPeer) return;
        // Connecting counts as hearing from the host, so the silence limit runs from now.
        peers[peer].lastHeard = enet_time_get();
        Hello hello;
        // Codes longer than six characters are cut. Shorter ones leave zero bytes, which the
        // host's decode rejects as malformed.
        std::copy_n(code.begin(), std::min(code.size(), kCodeLength), hello.code.begin());
        hello.seats = static_cast<uint8_t>(localSeats);
        send(peer, hello, true);
        return;
    }
    // Counting pending peers before adding this one keeps at most kMaxPending strangers waiting
    // for their Hello.
    if (pendingCount() >= kMaxPending) {
        // Turned away without a word: a crowd of strangers gets nothing to amplify.
        enet_peer_reset(peer);
        ++refused;
        return;
    }
    enet_peer_timeout(peer, 0, kSilentMs, kSilentMs);
    // The new entry stays pending until a valid Hello gives it a machine number. All three clocks
    // start now, for the silence check, the code deadline and the message rate.
    Peer& info = peers[peer];
    info.connectedAt = enet_time_get();
    info.lastHeard = info.connectedAt;
    info.windowStart = info.connectedAt;
}

void NetSession::onDisconnect(ENetPeer* peer) {
    auto it = peers.find(peer);
    // Peers that were turned away or already dropped are no longer in the map, so their later
    // disconnect events are ignored.
    if (it == peers.end()) return;
    const int leaving = it->second.machine;
    peers.erase(it);
    if (role == Role::Joiner) {
        hostPeer = nullptr;
        // A disconnect before Welcome means the connection or the Hello failed. Later it means the
        // host went away. An ended session keeps its first reason.
        if (phase == Phase::Connecting) {
            end("Cannot reach the host");
        } else if (phase != Phase::Ended) {
            end("The host left the match");
        }
        return;
    }
    // Pending peers held no seats, so only a welcomed machine needs handling.
    if (leaving >= 1) machineLeft(leaving);
}

void NetSession::onReceive(ENetPeer* peer, const uint8_t* data, size_t size) {
    auto it = peers.find(peer);
    if (it == peers.end()) return;
    Peer& info = it->second;
    const uint32_t now = enet_time_get();
    info.lastHeard = now;
    // Counts messages in fixed one-second windows that start when the peer connects and restart on
    // the first message after each window ends.
    if (now - info.windowStart >= 1000) {
        info.windowStart = now;
        info.messagesInWindow = 0;
    }
    // The message that crosses the limit drops the peer before it is decoded.
    if (++info.messagesInWindow > kMaxMessagesPerSecond) {
        dropPeer(peer, "sent too many messages");
        return;
    }
    Message message;
    // Any message that fails decoding ends the connection, so one bad packet from a peer is enough
    // to drop it.
    if (!decode(data, size, message)) {
        dropPeer(peer, "sent a malformed message");
        return;
    }
    if (role == Role::Host) {
        hostHandle(peer, info, message);
    } else {
        joinerHandle(message);
    }
}

void NetSession::hostHandle(ENetPeer* peer, Peer& info, const Message& message) {
    // A pending peer may only send Hello. Anything else drops it.
    if (info.machine < 0) {
        const Hello* hello = std::get_if<Hello>(&message);
        if (!hello) {
            dropPeer(peer, "spoke before giving the match code");
            return;
        }
        std::optional<RefuseReason> refusal;
        // The checks run in this order, so a wrong version is reported even when the code is also
        // wrong.
        if (hello->version != kProtocolVersion) {
            refusal = RefuseReason::Version;
        } else if (!sameMatchCode(std::string(hello->code.begin(), hello->code.end()), code)) {
            refusal = RefuseReason::WrongCode;
        } else if (phase != Phase::Lobby) {
            refusal = RefuseReason::Started;
        } else if (machineCount() >= kMaxMachines) {
            refusal = RefuseReason::Full;
        }
        if (refusal) {
            // Two bytes answer a twelve-byte request.
            send(peer, Refuse{*refusal}, true);
            // Disconnecting later lets the reliable Refuse reach the joiner first. Erasing now
            // frees the pending slot at once and makes the later disconnect event a no-op.
            enet_peer_disconnect_later(peer, 0);
            peers.erase(peer);
            ++refused;
            DEBUG_LOG(L"src/net/NetSession.cpp", __LINE__, L"NetSession: Refused a joiner: " << refusalText(*refusal));
            return;
        }
        // Finds the lowest machine number in use by no peer. For example, with machines 1 and 3
        // present, the new joiner gets 2. The Full check above keeps at least one of 1 to 3 free.
        int free = 1;
        for (bool taken = true; taken && free < kMaxMachines;) {
            taken = std::any_of(peers.begin(), peers.end(), [free](const auto& p) { return p.second.machine == free; });
            if (taken) ++free;
        }
        info.machine = free;
        info.seats = hello->seats;
        send(peer, Welcome{static_cast<uint8_t>(free)}, true);
        DEBUG_LOG(L"src/net/NetSession.cpp", __LINE__,
                  L"NetSession: Machine " << free << L" joined with " << info.seats << L" seats");
        // The newcomer hears the plan too, even when its seats change nothing.
        lobby.reset();
        announceLobby();
        return;
    }
    if (const Inputs* inputs = std::get_if<Inputs>(&message)) {
        if (!takeInputs(peer, info, *inputs)) dropPeer(peer, "sent inputs that contradict the match");
    } else if (const HashReport* report = std::get_if<HashReport>(&message)) {
        // Joiner hashes wait here until the host has its own hash for the same update. sendInputs
        // compares and removes them.
        joinerHashes.push_back({static_cast<uint32_t>(info.machine), report->update, report->hash});
        // A joiner whose reports stay unmatched while the queue passes 1024 entries is dropped.
        if (joinerHashes.size() > 1024) dropPeer(peer, "reported hashes far ahead of the match");
    } else {
        dropPeer(peer, "sent a message only the host sends");
    }
}

bool NetSession::takeInputs(ENetPeer* peer, Peer& info, const Inputs& inputs) {
    // Inputs that arrive before play starts or before a driver is attached are ignored without
    // dropping the sender.
    if (phase != Phase::Playing || !driver) return true;
    // The joiner's acks say where the host's next block for it should start. See inputsFor.
    info.acks = inputs.acks;
    noteProgress(info.machine, inputs, peer->roundTripTime);
    for (int b = 0; b < inputs.blockCount; ++b) {
        const InputBlock& block = inputs.blocks[static_cast<size_t>(b)];
        // A joiner speaks for its own machine only.
        if (block.machine != info.machine) return false;
        for (int i = 0; i < block.count; ++i) {
            // A false from the driver drops the peer, for example for input that contradicts what
            // the driver already holds for that update.
            if (!driver->addRemoteInput(block.machine, block.first + static_cast<uint32_t>(i),
                                        block.inputs[static_cast<size_t>(i)])) {
                return false;
            }
        }
    }
    return true;
}

void NetSession::joinerHandle(const Message& message) {
    bool fault = false;
    if (const Welcome* welcome = std::get_if<Welcome>(&message)) {
        // Welcome is valid only once, while still connecting.
        fault = phase != Phase::Connecting;
        if (!fault) {
            machine = welcome->machine;
            phase = Phase::Lobby;
        }
    } else if (const Refuse* refusal = std::get_if<Refuse>(&message)) {
        end(refusalText(refusal->reason));
    } else if (const Lobby* plan = std::get_if<Lobby>(&message)) {
        // A Lobby before Welcome, or one that lacks this machine, is refused. During play or after
        // the end, a plan is ignored.
        fault = phase == Phase::Connecting || machine >= plan->machines;
        if (!fault && phase == Phase::Lobby) lobby = *plan;
    } else if (const Start* start = std::get_if<Start>(&message)) {
        // Start is valid only from the lobby and only if it includes this machine.
        fault = phase != Phase::Lobby || machine >= start->machines;
        if (!fault) {
            startSettings = *start;
            phase = Phase::Playing;
        }
    } else if (const Inputs* inputs = std::get_if<Inputs>(&message)) {
        // Inputs before play or without a driver are ignored quietly.
        if (phase == Phase::Playing && driver) {
            hostAcks = inputs->acks;
            if (hostPeer) noteProgress(0, *inputs, hostPeer->roundTripTime);
            for (int b = 0; b < inputs->blockCount && !fault; ++b) {
                const InputBlock& block = inputs->blocks[static_cast<size_t>(b)];
                // The host must not send this machine its own inputs, nor name a machine outside
                // the match.
                fault = block.machine == machine || block.machine >= startSettings->machines;
                for (int i = 0; i < block.count && !fault; ++i) {
                    fault = !driver->addRemoteInput(block.machine, block.first + static_cast<uint32_t>(i),
                                                    block.inputs[static_cast<size_t>(i)]);
                }
            }
        }
    } else if (const Dropped* dropped = std::get_if<Dropped>(&message)) {
        // A Dropped notice needs a driver, must not name this machine, and must be accepted by the
        // driver.
        fault = !driver || dropped->machine == machine || !driver->dropMachine(dropped->machine, dropped->fromUpdate);
        if (!fault) {
            DEBUG_LOG(L"src/net/NetSession.cpp", __LINE__,
                      L"NetSession: Machine " << dropped->machine << L" left; the computer plays its seats from update "
                                              << dropped->fromUpdate);
        }
    } else if (const OutOfSync* sync = std::get_if<OutOfSync>(&message)) {
        DEBUG_LOG(L"src/net/NetSession.cpp", __LINE__,
                  L"NetSession: Out of sync at update " << sync->update << L": host hash " << std::hex << sync->hostHash
                                                        << L", other hash " << sync->otherHash << std::dec);
        end("OUT OF SYNC AT UPDATE " + std::to_string(sync->update));
    } else {
        fault = true;
    }
    // Any message out of place ends the joiner's match rather than being skipped.
    if (fault) {
        DEBUG_LOG(L"src/net/NetSession.cpp", __LINE__, L"NetSession: The host sent a message out of place");
        end("The host sent a bad message");
    }
}

void NetSession::dropPeer(ENetPeer* peer, const char* why) {
    // refused counts drops as well as refusals.
    ++refused;
    auto it = peers.find(peer);
    const int leaving = it == peers.end() ? -1 : it->second.machine;
    const std::wstring who = leaving < 0 ? L"a peer before the code" : L"machine " + std::to_wstring(leaving);
    DEBUG_LOG(L"src/net/NetSession.cpp", __LINE__, L"NetSession: Dropped " << who << L": it " << why);
    if (it != peers.end()) peers.erase(it);
    // The peer is reset at once with no delivery wait, unlike a Refuse.
    enet_peer_disconnect_now(peer, 0);
    if (role == Role::Joiner) {
        hostPeer = nullptr;
        // For a joiner, the only peer is the host, so losing it ends the match. The reason reads
        // as a sentence, for example "The host sent a malformed message".
        end(std::string("The host ") + why);
        return;
    }
    if (leaving >= 1) machineLeft(leaving);
}

void NetSession::machineLeft(int leaving) {
    // Before play, the leaving machine only changes the seat plan, which is sent again if it
    // differs.
    if (phase != Phase::Playing || !driver) {
        DEBUG_LOG(L"src/net/NetSession.cpp", __LINE__, L"NetSession: Machine " << leaving << L" left before the start");
        announceLobby();
        return;
    }
    // The computer takes over from the first update whose input from that machine the host does
    // not hold, so every joiner switches at the same update.
    const uint32_t from = driver->knownUntil(leaving);
    driver->dropMachine(leaving, from);
    DEBUG_LOG(L"src/net/NetSession.cpp", __LINE__,
              L"NetSession: Machine " << leaving << L" left; the computer plays its seats from update " << from);
    for (auto& [peer, info] : peers) {
        // Goes to the welcomed peers that remain. The leaver was already erased.
        if (info.machine >= 1) send(peer, Dropped{static_cast<uint8_t>(leaving), from}, true);
    }
}

Lobby NetSession::seatPlan(int players) const {
    // Seats are handed out in machine order, host first. For example, a host with 2 seats, machine
    // 2 with 2 seats and players 3 gives owners 0, 0, 2 and the computer.
    std::vector<std::pair<int, int>> machineSeats{{0, localSeats}};
    int machines = 1;
    for (const auto& [peer, info] : peers) {
        if (info.machine >= 1) {
            machineSeats.push_back({info.machine, info.seats});
            // machines is the highest machine number plus one, so a gap in the numbering still
            // counts the missing machine.
            machines = std::max(machines, info.machine + 1);
        }
    }
    std::sort(machineSeats.begin(), machineSeats.end());
    Lobby plan;
    plan.players = static_cast<uint8_t>(std::clamp(players, 2, kSeats));
    plan.seatOwner.fill(kComputerOwner);
    size_t seat = 0;
    for (const auto& [owner, seats] : machineSeats) {
        // Seats beyond the player count, or beyond what the machines bring, stay with the
        // computer.
        for (int s = 0; s < seats && seat < plan.players; ++s) plan.seatOwner[seat++] = static_cast<uint8_t>(owner);
    }
    plan.machines = static_cast<uint8_t>(machines);
    return plan;
}

void NetSession::setLobbyPlayers(int players) {
    lobbyPlayers = players;
    announceLobby();
}

void NetSession::announceLobby() {
    if (role != Role::Host || phase != Phase::Lobby) return;
    const Lobby plan = seatPlan(lobbyPlayers);
    // Comparing encodings skips sending a plan that has not changed. hostHandle clears lobby to
    // force a send.
    if (lobby && encode(*lobby) == encode(plan)) return;
    lobby = plan;
    for (auto& [peer, info] : peers) {
        if (info.machine >= 1) send(peer, plan, true);
    }
}

bool NetSession::start(Start settings) {
    if (role != Role::Host || phase != Phase::Lobby) return false;
    const Lobby plan = seatPlan(settings.players);
    // The seat owners and machine count always come from the current plan, replacing whatever the
    // caller passed.
    settings.seatOwner = plan.seatOwner;
    settings.machines = plan.machines;
    startSettings = settings;
    phase = Phase::Playing;
    for (auto& [peer, info] : peers) {
        // Start goes to welcomed peers only. Pending peers are refused later with Started.
        if (info.machine >= 1) send(peer, settings, true);
    }
    DEBUG_LOG(L"src/net/NetSession.cpp", __LINE__,
              L"NetSession: Match started with " << plan.machines << L" machines, input delay " << settings.inputDelay);
    return true;
}

void NetSession::attach(RollbackDriver* newDriver) {
    // The driver is not owned. Input handling stays idle while it is null.
    driver = newDriver;
}

Inputs NetSession::inputsFor(const std::array<uint32_t, kMaxMachines>& acks, int receiver) const {
    Inputs message;
    // Requires a driver and startSettings, which sendInputs guarantees by checking Playing and the
    // driver.
    message.senderUpdate = driver->currentUpdate();
    const int machines = startSettings->machines;
    // Tells the receiver, for each machine, the first update this side still lacks.
    for (int m = 0; m < machines; ++m) message.acks[static_cast<size_t>(m)] = driver->knownUntil(m);
    for (int m = 0; m < machines; ++m) {
        // The receiver never gets its own inputs back. A joiner sends only its own stream, and the
        // host relays every other machine's.
        if (m == receiver || (role == Role::Joiner && m != machine)) continue;
        // A dropped machine's stream ends where the computer took over; the rest is the computer's.
        const uint32_t until = std::min(driver->knownUntil(m), driver->droppedFrom(m));
        const uint32_t from = acks[static_cast<size_t>(m)];
        // Nothing is sent for a stream the receiver already has.
        if (from >= until) continue;
        InputBlock& block = message.blocks[message.blockCount++];
        block.machine = static_cast<uint8_t>(m);
        block.first = from;
        // At most 32 inputs per block. For example, an ack of 100 and knownUntil of 140 send
        // updates 100 to 131, and the rest follow once the ack advances.
        block.count = static_cast<uint8_t>(std::min<uint32_t>(until - from, kMaxInputsPerBlock));
        for (uint32_t i = 0; i < block.count; ++i) block.inputs[i] = driver->inputOf(m, from + i);
    }
    return message;
}

void NetSession::sendInputs() {
    if (phase != Phase::Playing || !driver) return;
    // Hashes are collected every update even without peers, and each one is logged once.
    const std::vector<HashReport> hashes = driver->takeConfirmedHashes();
    hashLog.insert(hashLog.end(), hashes.begin(), hashes.end());
    if (role == Role::Joiner) {
        if (!hostPeer) return;
        // Inputs go unreliably every update, since the next message repeats anything not yet
        // acknowledged. Hash reports go reliably.
        send(hostPeer, inputsFor(hostAcks, 0), false);
        for (const HashReport& report : hashes) send(hostPeer, report, true);
        return;
    }
    for (auto& [peer, info] : peers) {
        if (info.machine >= 1) send(peer, inputsFor(info.acks, info.machine), false);
    }
    for (const HashReport& report : hashes) hostHashes[report.update] = report.hash;
    // Joiner hashes with no host hash for their update yet stay queued. Matching ones are counted
    // and removed. The first mismatch stops the match.
    for (auto it = joinerHashes.begin(); it != joinerHashes.end() && phase == Phase::Playing;) {
        auto own = hostHashes.find(it->update);
        if (own == hostHashes.end()) {
            ++it;
            continue;
        }
        if (own->second != it->hash) {
            outOfSync(it->update, own->second, it->hash);
            return;
        }
        ++compared;
        it = joinerHashes.erase(it);
    }
}

void NetSession::noteProgress(int from, const Inputs& inputs, uint32_t roundTrip) {
    Progress& p = progress[static_cast<size_t>(from)];
    // Messages come out of order: an older count says nothing new.
    if (p.heard && inputs.senderUpdate < p.update) return;
    p = {true, inputs.senderUpdate, enet_time_get(), roundTrip};
}

double NetSession::updatesAhead(uint32_t localUpdate, double updateMs) const {
    const uint32_t now = enet_time_get();
    double ahead = 0.0;
    bool any = false;
    for (int m = 0; m < kMaxMachines; ++m) {
        const Progress& p = progress[static_cast<size_t>(m)];
        if (!p.heard || m == machine || (driver && driver->droppedFrom(m) != RollbackDriver::kNever)) continue;
        // Where the other machine stands now: what it said, plus what it played since it said so.
        const double elapsedMs = static_cast<double>(now - p.at) + p.roundTrip / 2.0;
        const double theirs = p.update + elapsedMs / updateMs;
        const double mine = static_cast<double>(localUpdate) - theirs;
        // Returns the largest lead over any live machine, and 0 when none has been heard.
        ahead = any ? std::max(ahead, mine) : mine;
        any = true;
    }
    return ahead;
}

void NetSession::outOfSync(uint32_t update, uint64_t hostHash, uint64_t otherHash) {
    DEBUG_LOG(L"src/net/NetSession.cpp", __LINE__,
              L"NetSession: Out of sync at update " << update << L": host hash " << std::hex << hostHash
                                                    << L", other hash " << otherHash << std::dec);
    for (auto& [peer, info] : peers) {
        if (info.machine >= 1) send(peer, OutOfSync{update, hostHash, otherHash}, true);
    }
    end("OUT OF SYNC AT UPDATE " + std::to_string(update));
}

void NetSession::end(const std::string& reason) {
    // Only the first reason is kept, so later errors cannot overwrite the cause shown.
    if (phase == Phase::Ended) return;
    phase = Phase::Ended;
    endReason = reason;
    DEBUG_LOG(L"src/net/NetSession.cpp", __LINE__, L"NetSession: Match over for this machine: " << reason);
    // A joiner that stops says so, and the host hands its seats to the computer at once instead of after a silence.
    if (role == Role::Joiner && hostPeer) enet_peer_disconnect_later(hostPeer, 0);
    // Flushing sends any queued notices, such as OutOfSync or a disconnect, without waiting for
    // the next service call.
    enet_host_flush(enet);
}

void NetSession::send(ENetPeer* peer, const Message& message, bool reliable) {
    const std::vector<uint8_t> bytes = encode(message);
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                            reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
    // If the send fails, the packet is destroyed here. Nothing reports the failure to the caller.
    if (packet && enet_peer_send(peer, reliable ? kSessionChannel : kInputChannel, packet) < 0) {
        enet_packet_destroy(packet);
    }
}

} // namespace net
