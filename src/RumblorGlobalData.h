#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/ai/ComputerLevel.h"
#include "src/game/modifiers/ModifierRegistry.h"
#include "src/game/modifiers/ModifierTable.h"
#include "helper/GlobalData.h"
#include "src/online/OnlineAddress.h"
#include "src/osc/OscOutput.h"
#include "src/replay/Replay.h"
#include "src/seats/SeatTable.h"
#include "src/session/Session.h"

/// The game's data that outlives every state: the settings chosen on the options
/// screen (for this run only), the pickup effects and the OSC sender.
class KeyManager;
class OnlineGame;

class RumblorGlobalData : public GlobalData {
public:
    RumblorGlobalData() { registerStandardModifiers(modifierRegistry); }

    /// Converts the application's data; empty when it is not the game's.
    static std::shared_ptr<RumblorGlobalData> from(const std::shared_ptr<GlobalData>& data) {
        return std::dynamic_pointer_cast<RumblorGlobalData>(data);
    }

    void setScreenShake(float value) { screenShake = value; }
    void setBackgroundFlash(float value) { backgroundFlash = value; }
    void setBorderFlash(float value) { borderFlash = value; }
    void setSnowflakeDensity(float value) { snowflakeDensity = value; }
    void setPickupGeneratorName(const std::wstring& name) { pickupGeneratorName = name; }
    void setMaxPickups(int value) { maxPickups = value; }
    void setNumPlayers(int value) { numPlayers = value; }
    void setMusicOn(bool on) { musicOn = on; }
    void setEffectsOn(bool on) { effectsOn = on; }
    void setOscEnabled(bool on) { oscEnabled = on; }
    /// A pad takes the first seat waiting for one.
    int padConnected(const std::wstring& name) override { return seats.connectPad(name); }
    void padDisconnected(int slot) override { seats.disconnectPad(slot); }
    /// Hands a seat to the computer at that level, or (empty) to a person, for the next match.
    void setComputerSeat(int player, std::optional<ComputerLevel> level) {
        if (player < 0 || player >= SeatTable::kSeats) return;
        if (level) {
            seats.setComputer(player, static_cast<int>(*level));
        } else {
            seats.dropIn(player, false);
        }
    }

    ModifierRegistry modifierRegistry; ///< every pickup effect; a match resets it and its generator draws from a copy
    OscOutput oscOutput;               ///< game events as OSC notes; sends nothing without a destination
    float screenShake = 0.1f;          ///< scales the whole picture's shake after collisions
    float backgroundFlash = 0.0f;      ///< how far a collision flash moves the background colour
    float borderFlash = 0.5f;          ///< how far a collision flash moves the border colour
    float snowflakeDensity = 0.125f;   ///< fraction of the 2048 snowflakes shown in December
    std::wstring pickupGeneratorName = L"OriginalGenerator";
    int maxPickups = 2; ///< 1..4
    int numPlayers = 4; ///< 2..4
    bool musicOn = true;
    bool effectsOn = true;   ///< sound effects in the match and on the options screen
    bool oscEnabled = false; ///< set when "--oscOutput" names a destination
    SeatTable seats;         ///< who plays each player, for the whole run
    /// Round wins that end a session: first to 1, 3, 5 or 7.
    int sessionLength = 3;
    /// Damage each player takes, in percent of the normal: 50, 75, 100, 125 or 150.
    std::array<int, SeatTable::kSeats> handicaps{100, 100, 100, 100};
    /// The rounds played so far and their scores; the options screen's start begins a fresh one.
    Session session;
    /// A round starts with the 3-2-1 countdown; tools and tests that drive the world directly may do without.
    bool countdown = true;
    /// The bindings the controls screen shows and changes (the application's; null in tests without one).
    KeyManager* keys = nullptr;
    /// Where each finished match's replay goes; empty writes none (tests, replays being watched).
    FilePath replayPath;
    /// A replay that the next match plays back instead of taking the players' input ("--replay").
    std::shared_ptr<Replay> pendingReplay;
    /// The online session being set up or played ("--host", "--join", the options screen's HOST and JOIN).
    std::shared_ptr<OnlineGame> online;
    /// Why the last online session ended, for the options screen to show.
    std::wstring onlineNotice;
    /// The addresses joined lately, kept in "options.txt".
    RecentAddresses recentAddresses;
    /// Updates a hosted match plays each input after it was given (0..3); -1 chooses from the round trip.
    int onlineInputDelay = -1;
    /// Lines of "options.txt" naming options this build does not know (a newer build wrote them), written back
    /// as they were, so that going back and forth between builds loses nothing.
    std::vector<std::wstring> otherOptionLines;
    /// The seed of every following match's world (tests, the match runner); empty draws a fresh one per match.
    std::optional<int32_t> matchSeed;
};
