/*
 * Advances a round's phase once per update. enter resets ticks, so every timer counts from the
 * start of its phase.
 */
#include "src/session/MatchPhases.h"

void MatchPhases::enter(Phase next) {
    phase = next;
    ticks = 0;
}

void MatchPhases::update(bool roundOver, bool sessionOver) {
    ++ticks;
    switch (phase) {
    case Phase::Countdown:
        if (ticks >= kCountdownUpdates) enter(Phase::Play);
        break;
    case Phase::Play:
        if (roundOver) enter(Phase::Result);
        break;
    case Phase::Result:
        if (ticks >= kResultBeat) enter(sessionOver ? Phase::SessionEnd : Phase::Scoreboard);
        break;
    case Phase::Scoreboard:
    case Phase::SessionEnd: break;
    }
}

int MatchPhases::countdownNumber() const {
    if (phase != Phase::Countdown) return 0;
    // Ticks 0–59 show 3, 60–119 show 2 and 120–179 show 1. At 180, update has already moved to
    // Play.
    return 3 - ticks * 3 / kCountdownUpdates;
}
