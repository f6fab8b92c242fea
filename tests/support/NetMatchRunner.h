#pragma once

#include <cstdint>
#include <string>

/// What match_runner needs to take part in an online match.
struct NetRunOptions {
    bool host = false;
    uint16_t port = 29170;
    std::string address = "127.0.0.1"; ///< joiner: the host's (or a relay's) address
    std::string code;                  ///< joiner: the host's match code; host: empty for a new one
    int machines = 2;                  ///< host: starts once this many machines (itself included) are in
    int players = 4;
    int32_t seed = 1;
    int updates = 3600;
    int inputDelay = -1; ///< -1: chosen from the measured round trip
    bool fast = false;   ///< up to 400 updates a second instead of 60
    int window = 8;      ///< updates played ahead of the others' inputs; 0 plays in lockstep
    std::string replayFile;
};

/// Plays one online match headless with the scripted inputs of this machine's seats, then prints the
/// final world hash, the traffic and the rollbacks. Exit status 0 when the match ran to its end, 1 otherwise.
int runNetMatch(const NetRunOptions& options);
