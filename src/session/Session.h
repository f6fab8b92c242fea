#pragma once

#include <array>
#include <vector>

/// A session: rounds played until one player has `length` round wins. Each round ends with a winner or a draw;
/// a draw gives nobody a win but counts as a round. The session keeps every player's round wins, kills per
/// round and in all, and who won each round, for the scoreboard and the session's end.
class Session {
public:
    static constexpr int kPlayers = 4;
    struct Round {
        int winner = -1; ///< player index, -1 for a draw
        std::array<int, kPlayers> kills{};
    };

    /// A fresh session of `players` players, first to `length` round wins (at least 1).
    void start(int length, int players);
    /// Whether a session with these settings can go on (started, not over, same length and players).
    bool continues(int length, int players) const;
    /// The round just played: its winner (-1: a draw) and each player's kills. Ignored once the session is over.
    void finishRound(int winner, const std::array<int, kPlayers>& kills);

    int getLength() const { return length; }
    int getPlayers() const { return players; }
    int roundWins(int player) const;
    int totalKills(int player) const;
    const std::vector<Round>& getRounds() const { return rounds; }
    /// The next round's number, from 1.
    int nextRound() const { return static_cast<int>(rounds.size()) + 1; }
    bool isOver() const { return winner >= 0; }
    /// The player who reached `length` wins first, or -1 while the session goes on.
    int getWinner() const { return winner; }

private:
    int length = 0;
    int players = 0;
    int winner = -1;
    std::vector<Round> rounds;
};
