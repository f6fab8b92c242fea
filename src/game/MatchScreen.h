#pragma once

#include <string>
#include <vector>

#include "drawing/SpriteList.h"
#include "helper/Types.h"
#include "src/effects/Snowfall.h"
#include "src/game/DebugConsole.h"
#include "src/game/TextCache.h"
#include "src/game/pickups/PickupTextBanner.h"
#include "src/session/SessionBoard.h"
#include "widgets/Tweener.h"

/// What a match shows the players over its arena: the "Killed by" lines of the HUD, the pickup banner, the
/// result sliding in, the cheat console, the snow and the pause texts. The play state owns one and fills it
/// from the world's events; the world never reaches it.
struct MatchScreen {
    /// One "Killed by" line under a player's HUD.
    struct HudEntry {
        std::wstring text;
        TextCache layout;
        TwoFloats position;
        ThreeFloats colour;
    };

    explicit MatchScreen(float areaWidth) : pickupBanner(areaWidth) {}
    // The result tween points at resultPosition: a copy would move the wrong position.
    MatchScreen(const MatchScreen&) = delete;
    MatchScreen& operator=(const MatchScreen&) = delete;

    std::vector<HudEntry> hudEntries;
    PickupTextBanner pickupBanner;
    TextCache resultLayout;
    TwoFloats resultPosition;
    STweener<TwoFloats> resultTween{&resultPosition, 0.01f};
    DebugConsole console;
    /// One console keystroke per update, so a held key does not flood the line.
    bool consoleKeyAllowed = true;
    Snowfall snowflakes;
    TextCache pausedLayout;
    TextCache pauseReasonLayout;
    /// "PLAYER 3 JOINS — KEYBOARD" when a seat is taken during the match.
    std::wstring joinBanner;
    ThreeFloats joinBannerColour;
    /// The countdown, the players' tags, the prompts.
    TextBook texts;
    /// The scoreboard between rounds and the session's end.
    SessionBoard board;
    /// The creatures' pictures of the frame, drawn in one go; kept for its room and its table of names.
    SpriteList creatureSprites;
};
