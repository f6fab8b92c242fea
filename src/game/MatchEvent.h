#pragma once

#include <cstdint>
#include <string>

#include "helper/Types.h"
#include "src/game/GameEvents.h"

/// A control of one tank changing, as it reaches a match's world.
struct TankInput {
    enum class Kind : std::uint8_t { Press, Release, Axis };
    Kind kind = Kind::Press;
    int tank = 0;
    std::wstring control; ///< "Forward", "Backward", "Left", "Right", "Primary" or "Secondary"
    float value = 0.0f;   ///< Axis: where the stick stands
};

/// Something a match's world did that the players see or hear; the world's owner reads these after each update,
/// so the world itself never reaches the screen, the speakers or the network.
struct MatchEvent {
    enum class Kind : std::uint8_t {
        Announce, ///< `event` happened at `at`: a sound effect, an OSC note
        Flash,    ///< a collision at `at`: sparks, shake, a flash of the arena colours
        Banner,   ///< `text` in `colour` rushes across the screen (an effect collected)
        HudText,  ///< the line under player `player`'s HUD is now `text` in `colour`
    };
    Kind kind = Kind::Announce;
    GameEvent event = GameEvent::PrimaryFire;
    TwoFloats at{0.0f, 0.0f};
    int player = 0;
    std::wstring text;
    ThreeFloats colour{1.0f, 1.0f, 1.0f};
};
