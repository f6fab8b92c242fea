/*
 * A loopback UDP relay that simulates a poor line between test clients and a target port. pump
 * drains the listening socket and each per-client socket, hands every datagram to schedule, and
 * sends whatever in the time-ordered queue has come due. schedule decides loss, delay, reordering
 * and duplication from one seeded generator shared by both directions, so a run's pattern depends
 * on the seed and the order datagrams arrive in. Each client address gets its own socket towards
 * the target, made on first contact by socketFor, and replies on that socket go back through the
 * listening socket.
 */
#include "tests/support/NetRelay.h"

#include <enet/enet.h>

namespace {
constexpr int kMaxClients = 16;
// Datagrams taken from one socket in one pump at most, so a flood cannot hold the relay in one place.
constexpr int kMaxPerPump = 2000;

uint32_t loopback() {
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    return address.host;
}

int openSocket(uint16_t port) {
    // ENet is initialised once per process; if that fails, every later open returns -1.
    static const bool ready = enet_initialize() == 0;
    if (!ready) return -1;
    ENetSocket s = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (s == ENET_SOCKET_NULL) return -1;
    ENetAddress address{};
    address.host = loopback();
    address.port = port;
    if (enet_socket_bind(s, &address) < 0) {
        enet_socket_destroy(s);
        return -1;
    }
    // Non-blocking, so receives in pump return at once when nothing is waiting.
    enet_socket_set_option(s, ENET_SOCKOPT_NONBLOCK, 1);
    return s;
}
} // namespace

NetRelay::NetRelay(uint16_t listenPortWanted, uint16_t target, const Line& line, uint32_t seed)
    : line(line), state(seed * 2654435761u + 1u), targetPort(target) {
    listening = openSocket(listenPortWanted);
    if (listening < 0) return;
    ENetAddress bound{};
    // Reads back the bound port, which is the one picked when 0 was asked for.
    enet_socket_get_address(listening, &bound);
    listenPort = bound.port;
}

NetRelay::~NetRelay() {
    for (const auto& [address, s] : clients) enet_socket_destroy(s);
    if (listening >= 0) enet_socket_destroy(listening);
}

// Steps the generator and scales its top 24 bits by 2^24, giving a value in [0, 1).
double NetRelay::draw() {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
}

// Sockets live until the relay is destroyed; past 16 clients it returns -1, and take drops that
// client's datagrams.
int NetRelay::socketFor(uint32_t host, uint16_t port) {
    auto it = clients.find({host, port});
    if (it != clients.end()) return it->second;
    if (static_cast<int>(clients.size()) >= kMaxClients) return -1;
    const int s = openSocket(0);
    if (s >= 0) clients[{host, port}] = s;
    return s;
}

// Example: a 100 ms round trip with 20 ms jitter gives one way 40..60 ms; a reordered datagram
// waits 30 ms more and a duplicate follows 1..21 ms after the original. A lost datagram takes only
// one draw, so losses shift every later draw.
void NetRelay::schedule(Datagram datagram) {
    if (draw() < line.loss) {
        ++tally.lost;
        return;
    }
    const double oneWay = line.roundTripMs / 2.0 + (draw() * 2.0 - 1.0) * line.jitterMs / 2.0;
    double delayMs = oneWay < 0 ? 0 : oneWay;
    if (draw() < line.reordering) {
        delayMs += line.jitterMs + 10.0;
        ++tally.reordered;
    }
    const auto due = Clock::now() + std::chrono::microseconds(static_cast<int64_t>(delayMs * 1000.0));
    if (draw() < line.duplication) {
        ++tally.duplicated;
        queue.emplace(due + std::chrono::milliseconds(1 + static_cast<int>(draw() * line.jitterMs)), datagram);
    }
    queue.emplace(due, std::move(datagram));
}

// Towards the target, a datagram leaves by its sender's own socket to the target port; back, it
// leaves by the listening socket to the client address that socket belongs to.
void NetRelay::take(int from, bool towardsTarget, uint32_t replyHost, uint16_t replyPort) {
    uint8_t buffer[2048];
    for (int n = 0; n < kMaxPerPump; ++n) {
        ENetAddress sender{};
        ENetBuffer view{buffer, sizeof(buffer)};
        const int size = enet_socket_receive(from, &sender, &view, 1);
        // Zero means nothing more is waiting on this non-blocking socket; a negative value is a
        // receive error, and both stop this pass.
        if (size <= 0) return;
        Datagram datagram;
        datagram.bytes.assign(buffer, buffer + size);
        if (towardsTarget) {
            datagram.socket = socketFor(sender.host, sender.port);
            if (datagram.socket < 0) continue;
            datagram.host = loopback();
            datagram.port = targetPort;
        } else {
            datagram.socket = listening;
            datagram.host = replyHost;
            datagram.port = replyPort;
        }
        schedule(std::move(datagram));
    }
}

void NetRelay::pump() {
    if (listening < 0) return;
    take(listening, true, 0, 0);
    for (const auto& [address, s] : clients) take(s, false, address.first, address.second);
    const auto now = Clock::now();
    // The queue is ordered by due time and datagrams due at the same moment keep their arrival
    // order, so only the delays drawn in schedule reorder them.
    while (!queue.empty() && queue.begin()->first <= now) {
        const Datagram& d = queue.begin()->second;
        ENetAddress to{};
        to.host = d.host;
        to.port = d.port;
        // The cast is only because ENetBuffer holds a non-const pointer; the bytes are sent, not
        // changed.
        ENetBuffer view{const_cast<uint8_t*>(d.bytes.data()), d.bytes.size()};
        enet_socket_send(d.socket, &to, &view, 1);
        ++tally.forwarded;
        queue.erase(queue.begin());
    }
}

// Each datagram is 1..600 bytes from its own seeded stream, so the same seed sends the same junk;
// the socket is made for the call and destroyed after.
void NetRelay::sendJunk(uint16_t port, int count, uint32_t seed) {
    const int s = openSocket(0);
    if (s < 0) return;
    ENetAddress to{};
    to.host = loopback();
    to.port = port;
    uint32_t k = seed * 2654435761u + 7u;
    uint8_t bytes[600];
    for (int i = 0; i < count; ++i) {
        k = k * 1664525u + 1013904223u;
        const size_t size = 1 + (k >> 8) % sizeof(bytes);
        for (size_t b = 0; b < size; ++b) {
            k = k * 1664525u + 1013904223u;
            bytes[b] = static_cast<uint8_t>(k >> 24);
        }
        ENetBuffer view{bytes, size};
        enet_socket_send(s, &to, &view, 1);
    }
    enet_socket_destroy(s);
}
