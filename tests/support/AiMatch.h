#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GamePlayState;

/// Who plays a seat in a computer match: a computer level, or nobody (the tank stands still).
enum class AiSeat { Idle, Easy, Normal, Hard };

struct AiMatchResult {
    int winner = -1; ///< player index, or -1 for a draw
    int updates = 0;
    bool timedOut = false;  ///< still running at the limit
    uint32_t draws = 0;     ///< random numbers the match took from the shared source
    uint64_t worldHash = 0; ///< the world as the match left it: equal for two seeds that played the same match
};

/// How a match stood at a chosen update, to tell why it had not ended by then.
struct AiMatchSnapshot {
    bool taken = false;
    std::vector<float> armour;         ///< per tank; below 0 for a dead one
    std::vector<std::wstring> effects; ///< pickup lines announced so far, in order
    int updatesSinceDamage = 0;        ///< since any tank last lost armour
    int shots = 0;                     ///< bullets made so far (shots and what they set off)
    int mines = 0;                     ///< mines laid so far
};

/// A two-tank match between two seats on a fake application, from a fixed seed, with the named pickup
/// generator; stops at the end of the match or after `maxUpdates`.
AiMatchResult playAiMatch(int32_t seed, AiSeat first, AiSeat second, const std::wstring& pickups, int maxUpdates);

/// A match of one tank per seat (2..4), otherwise as playAiMatch; when `snapshot` is given it is filled
/// at update `snapshotAt` if the match is still running then; `watch` sees the match after every update;
/// `effects` are switched on at the start, as if collected; seat `dropInSeat` goes from the computer to an
/// idle person at update `dropInAt`, as when someone presses a key of that seat once; with `tapEvery` that
/// person then presses the seat's fire key for one update every `tapEvery` updates.
AiMatchResult playAiLineup(int32_t seed, const std::vector<AiSeat>& seats, const std::wstring& pickups, int maxUpdates,
                           int snapshotAt = 0, AiMatchSnapshot* snapshot = nullptr,
                           const std::function<void(const GamePlayState&, int)>& watch = {},
                           const std::vector<std::wstring>& effects = {}, int dropInSeat = -1, int dropInAt = 0,
                           int tapEvery = 0);

/// A person fires once at a computer player of that level standing in the open (no walls): the player first
/// spends `settle` updates fighting the shooter, which then stands `range` px away in the direction `angle`
/// (radians) from it and fires one shot at where the player is.
struct ShotOutcome {
    bool hit = false;    ///< the shot took armour off the player
    bool dodged = false; ///< the player got out of the shot's way on purpose at some update
};
ShotOutcome fireSingleShot(int32_t seed, AiSeat level, float angle, int settle, float range = 300.0f);
