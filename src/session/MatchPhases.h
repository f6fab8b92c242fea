#pragma once

/// The phases of one round, one step per fixed update:
/// Countdown (3-2-1, nobody moves) → Play → Result (the winner's line slides in) → after a beat either the
/// Scoreboard (the session goes on) or the SessionEnd (someone reached the session's length).
/// A replay (or a test) that wants no countdown starts straight in Play.
class MatchPhases {
public:
    enum class Phase { Countdown, Play, Result, Scoreboard, SessionEnd };
    /// Three seconds of countdown, one number per second.
    static constexpr int kCountdownUpdates = 180;
    /// How long the result stands alone before the scoreboard and its prompt come.
    static constexpr int kResultBeat = 120;

    explicit MatchPhases(bool countdown = true) : phase(countdown ? Phase::Countdown : Phase::Play) {}

    /// One update. `roundOver`: the match has its result; `sessionOver`: that result ended the session.
    void update(bool roundOver, bool sessionOver);

    Phase getPhase() const { return phase; }
    /// Whether tanks and computer players act in this update (not during the countdown).
    bool playersAct() const { return phase != Phase::Countdown; }
    /// The number the countdown shows (3, 2, 1), or 0 outside it.
    int countdownNumber() const;
    /// Updates spent in the current phase.
    int getTicks() const { return ticks; }
    /// Whether "R" (or a pad's Start) goes on: only once the scoreboard or the session's end shows its prompt.
    bool acceptsContinue() const { return phase == Phase::Scoreboard || phase == Phase::SessionEnd; }

private:
    void enter(Phase next);

    Phase phase;
    int ticks = 0;
};
