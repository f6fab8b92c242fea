/*
 * Checks Session's bookkeeping of round wins, kills and the session's end for a fixed length and
 * player count. It also checks MatchPhases moving from countdown through play and a result beat to
 * the scoreboard or the session's end. Both tests are table-driven, and each case's name is
 * streamed into every expectation so a failure names its row.
 */
#include <gtest/gtest.h>

#include "src/session/MatchPhases.h"
#include "src/session/Session.h"

TEST(Session, RoundWinsDecideTheSessionAndDrawsGiveNobodyAWin) {
    // length is the number of round wins needed; wins gives counts for all four slots, including
    // players outside the match.
    struct Case {
        const char* name;
        int length;
        int players;
        std::vector<int> winners; // -1: a draw
        int expectedWinner;       // -1: still going
        std::array<int, 4> wins;
    };
    // In the decider case the rounds go 0, 1, draw, 1, so player 1 reaches two wins at the fourth
    // round. A winner of 3 with only 2 players is outside the match and counts as a draw.
    const Case cases[] = {
        {"first to 1 ends with the first round won", 1, 2, {1}, 1, {0, 1, 0, 0}},
        {"a draw ends nothing, even first to 1", 1, 2, {-1}, -1, {0, 0, 0, 0}},
        {"first to 2, split rounds, then a decider", 2, 2, {0, 1, -1, 1}, 1, {1, 2, 0, 0}},
        {"first to 3 among four", 3, 4, {2, 3, 2, 0, 3, 2}, 2, {1, 0, 3, 2}},
        {"rounds after the end are not counted", 1, 3, {2, 0, 0}, 2, {0, 0, 1, 0}},
        {"a winner outside the match counts as a draw", 1, 2, {3}, -1, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Session session;
        session.start(c.length, c.players);
        // An empty kill list adds no kills.
        for (int winner : c.winners) session.finishRound(winner, {});
        EXPECT_EQ(session.getWinner(), c.expectedWinner) << c.name;
        // isOver must agree with whether a winner is set.
        EXPECT_EQ(session.isOver(), c.expectedWinner >= 0) << c.name;
        for (int p = 0; p < 4; ++p) EXPECT_EQ(session.roundWins(p), c.wins[static_cast<size_t>(p)]) << c.name;
    }
}

TEST(Session, KillsAddUpPerRoundAndAFreshStartForgetsThem) {
    Session session;
    EXPECT_FALSE(session.continues(3, 2)) << "never started";
    session.start(3, 2);
    session.finishRound(0, {2, 1, 0, 0});
    // With 2 players only the first two entries count, so player 1 has 1 + 3 = 4 kills and player
    // 2 stays at 0.
    session.finishRound(1, {0, 3, 5, 0}); // kills of a player outside the match are not counted
    EXPECT_EQ(session.totalKills(0), 2);
    EXPECT_EQ(session.totalKills(1), 4);
    EXPECT_EQ(session.totalKills(2), 0);
    EXPECT_EQ(session.getRounds().back().kills[1], 3);
    // Two rounds are finished, so the next one is round 3, counting from 1.
    EXPECT_EQ(session.nextRound(), 3);
    EXPECT_TRUE(session.continues(3, 2));
    EXPECT_FALSE(session.continues(5, 2)) << "another length is another session";
    EXPECT_FALSE(session.continues(3, 4)) << "more players is another session";
    // Player 0 had 1 win; two more make 3, which reaches the length and ends the session.
    session.finishRound(0, {});
    session.finishRound(0, {});
    EXPECT_FALSE(session.continues(3, 2)) << "over";
    // A fresh start clears the rounds, the kills and the wins.
    session.start(3, 2);
    EXPECT_EQ(session.nextRound(), 1);
    EXPECT_EQ(session.totalKills(1), 0);
    EXPECT_EQ(session.roundWins(0), 0);
}

TEST(MatchPhases, CountdownThenPlayThenAfterABeatTheScoreboardOrTheSessionsEnd) {
    struct Case {
        const char* name;
        bool countdown;
        int playUpdates; // updates of play before the round is over
        bool sessionOver;
        MatchPhases::Phase last;
    };
    const Case cases[] = {
        {"a round of a session that goes on", true, 300, false, MatchPhases::Phase::Scoreboard},
        {"the round that ends the session", true, 10, true, MatchPhases::Phase::SessionEnd},
        {"no countdown (tools, old replays)", false, 50, false, MatchPhases::Phase::Scoreboard},
    };
    for (const Case& c : cases) {
        MatchPhases phases(c.countdown);
        int update = 0;
        std::vector<int> numbers;
        // Updates are counted while the phase is Countdown, and each distinct countdown value is
        // recorded in order; it must run 3, 2, 1.
        for (; phases.getPhase() == MatchPhases::Phase::Countdown; ++update) {
            EXPECT_FALSE(phases.playersAct()) << c.name;
            if (numbers.empty() || numbers.back() != phases.countdownNumber())
                numbers.push_back(phases.countdownNumber());
            phases.update(false, false);
        }
        EXPECT_EQ(update, c.countdown ? MatchPhases::kCountdownUpdates : 0) << c.name;
        EXPECT_EQ(numbers, c.countdown ? (std::vector<int>{3, 2, 1}) : std::vector<int>{}) << c.name;
        // However many updates pass with no round over, the match stays in Play.
        for (int i = 0; i < c.playUpdates; ++i) phases.update(false, false);
        EXPECT_EQ(phases.getPhase(), MatchPhases::Phase::Play) << c.name;
        EXPECT_TRUE(phases.playersAct()) << c.name;
        EXPECT_EQ(phases.countdownNumber(), 0) << c.name;
        // The first update that reports the round over enters Result. Result holds for kResultBeat
        // updates in all, and the one after that leaves it.
        phases.update(true, c.sessionOver);
        // The result stands alone for a beat: "R" does nothing yet.
        for (int i = 1; i < MatchPhases::kResultBeat; ++i) {
            EXPECT_EQ(phases.getPhase(), MatchPhases::Phase::Result) << c.name << " at " << i;
            EXPECT_FALSE(phases.acceptsContinue()) << c.name;
            phases.update(true, c.sessionOver);
        }
        phases.update(true, c.sessionOver);
        EXPECT_EQ(phases.getPhase(), c.last) << c.name;
        EXPECT_TRUE(phases.acceptsContinue()) << c.name;
        // Once the final phase is reached, further updates never leave it.
        for (int i = 0; i < 1000; ++i) phases.update(true, c.sessionOver);
        EXPECT_EQ(phases.getPhase(), c.last) << c.name << ": it waits for the players";
    }
}
