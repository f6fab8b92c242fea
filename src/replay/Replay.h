#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "helper/FilePath.h"

/// One recorded match: the random seed and settings it started from, who played each seat, every input that
/// reached the match (tagged with the update it came before) and the world hash after every 60th update.
/// The computer players are not recorded: their seats are, and they decide again, identically, on replay.
struct Replay {
    static constexpr int kHashInterval = 60;
    /// Larger files are refused before they are read.
    static constexpr uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

    struct Event {
        enum class Kind { Press, Release, Axis, Seat };
        int update = 0;
        Kind kind = Kind::Press;
        std::wstring action;   ///< Press, Release, Axis: the routed action ("P1Forward")
        std::wstring keyName;  ///< Press, Release: the key's name (the console reads it)
        int modifier = 0;      ///< Press, Release: the modifier code; Seat: the seat
        float value = 0.0f;    ///< Axis: the value
        bool computer = false; ///< Seat: now played by the computer
        int level = 1;         ///< Seat: the computer's level
    };
    struct SeatStart {
        bool computer = true;
        int level = 1;
        int handicap = 100; ///< the damage the seat's tank takes, in percent
    };
    struct Hash {
        int update = 0;
        uint64_t value = 0;
    };

    int32_t seed = 0;
    int players = 4;
    std::wstring generator = L"OriginalGenerator";
    int maxPickups = 2;
    float screenShake = 0.1f;
    float backgroundFlash = 0.0f;
    float borderFlash = 0.5f;
    float snowflakeDensity = 0.125f;
    bool osc = false;
    std::array<SeatStart, 4> seats{};
    /// Whether the match began with the 3-2-1 countdown.
    bool countdown = true;
    int updates = 0;
    std::vector<Event> events;
    std::vector<Hash> hashes;

    /// The file's text; it ends with a line holding a checksum of everything before it.
    std::string serialise() const;
    /// Reads a replay; false with a message naming the fault for anything malformed, truncated or changed.
    static bool parse(const std::string& bytes, Replay& out, std::wstring& error);
    /// Reads the file; false with a message when it cannot be read or is not a sound replay.
    static bool load(const FilePath& path, Replay& out, std::wstring& error);
    /// Writes the file through a temporary beside it, so a crash never leaves half a replay; on failure the
    /// temporary is gone too and `reason` holds the system's text.
    bool save(const FilePath& path, std::string& reason) const;

    /// The last line of a file whose other lines are `body`: it carries their checksum.
    static std::string endLine(const std::string& body);

    /// "last-match.replay" in the settings folder.
    static FilePath lastMatchPath();
};
