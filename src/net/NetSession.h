#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/net/NetMessage.h"

// ENet's own struct tags, declared here so that only NetSession.cpp includes ENet (and the sockets below it).
struct _ENetHost; // NOLINT(bugprone-reserved-identifier)
struct _ENetPeer; // NOLINT(bugprone-reserved-identifier)

namespace net {

class RollbackDriver;

/// One machine's link to the others over ENet: the host takes up to three joiners that know the match code, hands
/// out the match's settings and passes every machine's inputs on to the others; a joiner talks to the host only.
/// The reliable channel carries the session, an unsequenced one the inputs. Any message that fails its checks,
/// and any peer that sends too much, is dropped alone: the match goes on.
class NetSession {
public:
    enum class Role { Host, Joiner };
    enum class Phase { Connecting, Lobby, Playing, Ended };

    static constexpr uint16_t kDefaultPort = 29170;
    /// Peers that connected but have not given the code yet; more are turned away unanswered.
    static constexpr int kMaxPending = 4;
    /// A pending peer has this long to give the code.
    static constexpr uint32_t kPendingMs = 3000;
    /// A machine silent this long is dropped.
    static constexpr uint32_t kSilentMs = 5000;
    /// Messages one peer may send in a second; an honest one sends about 62 (one per update, a hash a second).
    static constexpr int kMaxMessagesPerSecond = 600;

    ~NetSession();
    NetSession(const NetSession&) = delete;
    NetSession& operator=(const NetSession&) = delete;

    /// Opens the host's UDP port on that address ("" for every address); empty with the reason when it cannot.
    static std::unique_ptr<NetSession> host(const std::string& bindAddress, uint16_t port, int localSeats,
                                            const std::string& code, std::string& error);
    /// Connects to a host; the code is checked there. Empty with the reason when the address is unusable.
    static std::unique_ptr<NetSession> join(const std::string& address, uint16_t port, const std::string& code,
                                            int localSeats, std::string& error);

    /// Sends what is queued and handles everything that arrived, waiting up to `waitMs` for the first event.
    void service(uint32_t waitMs);

    Role getRole() const { return role; }
    Phase getPhase() const { return phase; }
    /// This machine's number: 0 for the host, 1..3 for joiners once welcomed.
    int getMachine() const { return machine; }
    /// Host: machines in the match so far, the host included.
    int machineCount() const;
    /// Host: peers still to give the code.
    int pendingCount() const;
    /// Host: the largest round trip to a joiner, in milliseconds.
    uint32_t largestRoundTrip() const;
    /// Host: starts the match for everyone. Seats go to the host's own first, then each joiner's in turn, and the
    /// rest to the computer.
    bool start(Start settings);
    /// Host, in the lobby: the match would have this many players; every joiner hears of the seats.
    void setLobbyPlayers(int players);
    /// Who would play which seat: the host's plan, or the last one a joiner heard of (empty before).
    const std::optional<Lobby>& getLobby() const { return lobby; }
    /// The match's settings once started.
    const std::optional<Start>& getStart() const { return startSettings; }

    /// From now on inputs go to and come from this driver (built from the match's settings).
    void attach(RollbackDriver* driver);
    /// Sends each machine the inputs it has not acknowledged, and this machine's confirmed hashes to the host.
    void sendInputs();
    /// Why the match ended for this machine ("OUT OF SYNC AT UPDATE 120", "The host left the match").
    const std::string& getEndReason() const { return endReason; }
    /// The UDP port this machine's socket is bound to.
    uint16_t port() const;
    /// This machine's confirmed world hashes so far (every 60th update).
    const std::vector<HashReport>& ownHashes() const { return hashLog; }
    /// Host: the hashes compared so far.
    int hashesCompared() const { return compared; }

    /// Traffic counters for the figures: bytes of our messages, as ENet counts whole datagrams.
    uint64_t bytesSent() const;
    uint64_t bytesReceived() const;
    /// Peers dropped for a bad message, a wrong code or flooding.
    int peersRefused() const { return refused; }
    /// How many updates this machine has played beyond the machines it hears from directly (a joiner: the host;
    /// the host: the joiner furthest behind), each estimated from its last message, the time since and half the
    /// round trip; 0 before any message came.
    double updatesAhead(uint32_t localUpdate, double updateMs) const;

private:
    struct Peer {
        int machine = -1; ///< -1 while pending
        int seats = 1;
        uint32_t connectedAt = 0;
        uint32_t lastHeard = 0; ///< when the peer's last message or connection came
        uint32_t windowStart = 0;
        int messagesInWindow = 0;
        std::array<uint32_t, kMaxMachines> acks{};
    };

    NetSession(Role role, _ENetHost* enet);
    void onConnect(_ENetPeer* peer);
    void onDisconnect(_ENetPeer* peer);
    void onReceive(_ENetPeer* peer, const uint8_t* data, size_t size);
    void hostHandle(_ENetPeer* peer, Peer& info, const Message& message);
    void joinerHandle(const Message& message);
    bool takeInputs(_ENetPeer* peer, Peer& info, const Inputs& inputs);
    void dropPeer(_ENetPeer* peer, const char* why);
    void machineLeft(int leaving);
    void outOfSync(uint32_t update, uint64_t hostHash, uint64_t otherHash);
    void end(const std::string& reason);
    void send(_ENetPeer* peer, const Message& message, bool reliable);
    Inputs inputsFor(const std::array<uint32_t, kMaxMachines>& acks, int receiver) const;
    /// Seats in machine order for that many players: the host's own, then each joiner's, then the computer's.
    Lobby seatPlan(int players) const;
    /// Host: works the plan out again and tells the joiners when it changed.
    void announceLobby();

    Role role;
    Phase phase = Phase::Connecting;
    _ENetHost* enet = nullptr;
    _ENetPeer* hostPeer = nullptr; ///< joiner: the host
    std::string code;
    int machine = 0;
    int localSeats = 1;
    std::map<_ENetPeer*, Peer> peers;
    std::optional<Start> startSettings;
    std::optional<Lobby> lobby;
    int lobbyPlayers = 2;
    RollbackDriver* driver = nullptr;
    std::string endReason;
    std::map<uint32_t, uint64_t> hostHashes;
    struct JoinerHash {
        uint32_t machine = 0;
        uint32_t update = 0;
        uint64_t hash = 0;
    };
    /// Joiners' hashes of updates the host has not confirmed yet.
    std::vector<JoinerHash> joinerHashes;
    std::array<uint32_t, kMaxMachines> hostAcks{};
    /// The last update count each machine sent, when it came, and the round trip to its sender then.
    struct Progress {
        bool heard = false;
        uint32_t update = 0;
        uint32_t at = 0;
        uint32_t roundTrip = 0;
    };
    std::array<Progress, kMaxMachines> progress{};
    void noteProgress(int from, const Inputs& inputs, uint32_t roundTrip);
    std::vector<HashReport> hashLog;
    int compared = 0;
    int refused = 0;
};

} // namespace net
