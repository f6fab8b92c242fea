#pragma once

#include <cstdint>
#include <string>

/// Who plays a seat in a computer match: a computer level, or nobody (the tank stands still).
enum class AiSeat { Idle, Easy, Normal, Hard };

struct AiMatchResult {
    int winner = -1; ///< player index, or -1 for a draw
    int updates = 0;
    bool timedOut = false; ///< still running at the limit
};

/// A two-tank match between two seats on a fake application, from a fixed seed, with the named pickup
/// generator; stops at the end of the match or after `maxUpdates`.
AiMatchResult playAiMatch(int32_t seed, AiSeat first, AiSeat second, const std::wstring& pickups, int maxUpdates);
