#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

/// A UDP relay on 127.0.0.1 for tests: datagrams to its port go on to the target port, answers come back, and
/// both ways they are held back, jittered, lost, doubled and reordered as a poor line would. Every client address
/// gets its own socket towards the target, so the target sees each one as a separate machine.
class NetRelay {
public:
    struct Line {
        int roundTripMs = 0; ///< each way takes half of it
        int jitterMs = 0;    ///< the round trip varies by up to this much either way
        double loss = 0.0;   ///< share of datagrams lost, each way
        double duplication = 0.0;
        double reordering = 0.0; ///< share held back behind the next few
    };
    struct Counts {
        uint64_t forwarded = 0;
        uint64_t lost = 0;
        uint64_t duplicated = 0;
        uint64_t reordered = 0;
    };

    /// Listens on `listenPort` (0 picks a free one) and forwards to `targetPort`, both on 127.0.0.1.
    NetRelay(uint16_t listenPort, uint16_t targetPort, const Line& line, uint32_t seed = 1);
    ~NetRelay();
    NetRelay(const NetRelay&) = delete;
    NetRelay& operator=(const NetRelay&) = delete;

    bool isOpen() const { return listening >= 0; }
    uint16_t port() const { return listenPort; }
    /// Takes every datagram that has arrived and sends every one whose time has come; never waits.
    void pump();
    const Counts& counts() const { return tally; }
    /// A new line from now on (datagrams on their way keep their times); a loss of 1 cuts it.
    void setLine(const Line& newLine) { line = newLine; }

    /// Sends `count` datagrams of junk (1..600 bytes each) to that port on 127.0.0.1.
    static void sendJunk(uint16_t port, int count, uint32_t seed);

private:
    using Clock = std::chrono::steady_clock;
    struct Datagram {
        int socket = -1;
        uint32_t host = 0;
        uint16_t port = 0;
        std::vector<uint8_t> bytes;
    };
    void take(int from, bool towardsTarget, uint32_t replyHost, uint16_t replyPort);
    void schedule(Datagram datagram);
    double draw();
    int socketFor(uint32_t host, uint16_t port);

    Line line;
    uint32_t state;
    int listening = -1;
    uint16_t listenPort = 0;
    uint16_t targetPort = 0;
    // Client address -> the relay's socket towards the target for it.
    std::map<std::pair<uint32_t, uint16_t>, int> clients;
    std::multimap<Clock::time_point, Datagram> queue;
    Counts tally;
};
