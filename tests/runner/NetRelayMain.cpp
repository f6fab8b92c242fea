// A poor line between machines on 127.0.0.1, for online tests:
//   net_relay --listen PORT --to PORT [--rtt MS] [--jitter MS] [--loss PCT] [--dup PCT] [--reorder PCT]
//             [--seconds N] [--seed N]
// forwards datagrams to the target port and its answers back, held back, jittered, lost, doubled and reordered;
// stops after --seconds (default 600) and prints what it did.
//   net_relay --junk PORT [--rate N] [--seconds N]
// sends N datagrams of junk a second (default 10000) to that port on 127.0.0.1.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "tests/support/NetRelay.h"

int main(int argc, char** argv) {
    int listen = 0;
    int target = 0;
    int junk = 0;
    int rate = 10000;
    double seconds = 600;
    uint32_t seed = 1;
    NetRelay::Line line;
    for (int i = 1; i + 1 < argc; i += 2) {
        const char* value = argv[i + 1];
        if (std::strcmp(argv[i], "--listen") == 0) {
            listen = std::atoi(value);
        } else if (std::strcmp(argv[i], "--to") == 0) {
            target = std::atoi(value);
        } else if (std::strcmp(argv[i], "--rtt") == 0) {
            line.roundTripMs = std::atoi(value);
        } else if (std::strcmp(argv[i], "--jitter") == 0) {
            line.jitterMs = std::atoi(value);
        } else if (std::strcmp(argv[i], "--loss") == 0) {
            line.loss = std::atof(value) / 100.0;
        } else if (std::strcmp(argv[i], "--dup") == 0) {
            line.duplication = std::atof(value) / 100.0;
        } else if (std::strcmp(argv[i], "--reorder") == 0) {
            line.reordering = std::atof(value) / 100.0;
        } else if (std::strcmp(argv[i], "--seconds") == 0) {
            seconds = std::atof(value);
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            seed = static_cast<uint32_t>(std::atoi(value));
        } else if (std::strcmp(argv[i], "--junk") == 0) {
            junk = std::atoi(value);
        } else if (std::strcmp(argv[i], "--rate") == 0) {
            rate = std::atoi(value);
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
    if (junk > 0) {
        // In bursts every 10 ms: a tenth of a hundredth of the rate each time.
        uint32_t round = 0;
        long sent = 0;
        for (auto next = Clock::now(); Clock::now() < end; next += std::chrono::milliseconds(10)) {
            NetRelay::sendJunk(static_cast<uint16_t>(junk), rate / 100, seed + round++);
            sent += rate / 100;
            std::this_thread::sleep_until(next + std::chrono::milliseconds(10));
        }
        std::printf("junk datagrams sent %ld\n", sent);
        return 0;
    }
    if (listen <= 0 || target <= 0 || listen > 65535 || target > 65535) {
        std::fprintf(stderr,
                     "usage: %s --listen PORT --to PORT [--rtt MS] [--jitter MS] [--loss PCT] [--dup PCT] "
                     "[--reorder PCT] [--seconds N] [--seed N] | --junk PORT [--rate N] [--seconds N]\n",
                     argv[0]);
        return 2;
    }
    NetRelay relay(static_cast<uint16_t>(listen), static_cast<uint16_t>(target), line, seed);
    if (!relay.isOpen()) {
        std::fprintf(stderr, "cannot listen on port %d\n", listen);
        return 1;
    }
    std::printf("relay listening on %d\n", relay.port());
    std::fflush(stdout);
    while (Clock::now() < end) {
        relay.pump();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const NetRelay::Counts& c = relay.counts();
    std::printf("forwarded %llu lost %llu duplicated %llu reordered %llu\n",
                static_cast<unsigned long long>(c.forwarded), static_cast<unsigned long long>(c.lost),
                static_cast<unsigned long long>(c.duplicated), static_cast<unsigned long long>(c.reordered));
    return 0;
}
