#pragma once

#include <string>

#include "helper/Types.h"
#include "src/game/TextCache.h"

class Drawer;
class Session;

/// The pictures between rounds: the scoreboard (each player's round wins as pips and the last round's kills)
/// and the session's end (the winner, a bar of round wins per player, the rounds in order as coloured tiles,
/// and everyone's totals). Both end with the prompt for what comes next.
class SessionBoard {
public:
    /// The scoreboard between two rounds.
    void drawScoreboard(Drawer& drawer, TwoFloats area, const Session& session, const std::wstring& prompt);
    /// The end of the session.
    void drawSessionEnd(Drawer& drawer, TwoFloats area, const Session& session, const std::wstring& prompt);

private:
    /// A dark panel of that height centred in the area; returns its top-left corner.
    TwoFloats panel(Drawer& drawer, TwoFloats area, float width, float height);
    void drawPrompt(Drawer& drawer, TwoFloats at, float width, const std::wstring& prompt);

    TextBook texts;
};
