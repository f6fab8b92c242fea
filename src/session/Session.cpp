/*
 * Keeps the score of a session. start must come first: finishRound does nothing while length is 0
 * or once a winner exists.
 */
#include "src/session/Session.h"

#include <algorithm>

void Session::start(int wins, int playerCount) {
    length = std::max(1, wins);
    players = std::clamp(playerCount, 1, kPlayers);
    winner = -1;
    rounds.clear();
}

bool Session::continues(int wins, int playerCount) const {
    // False before any start, since length is still 0.
    return length > 0 && !isOver() && length == wins && players == playerCount;
}

void Session::finishRound(int roundWinner, const std::array<int, kPlayers>& kills) {
    if (length <= 0 || isOver()) return;
    Round round;
    // A winner outside the players counts as a draw. Kills below 0 become 0, and the kills of
    // seats beyond `players` stay 0.
    round.winner = roundWinner >= 0 && roundWinner < players ? roundWinner : -1;
    for (int p = 0; p < players; ++p) round.kills[static_cast<size_t>(p)] = std::max(0, kills[static_cast<size_t>(p)]);
    rounds.push_back(round);
    // With length 3, the third win sets winner, and later rounds are ignored.
    if (round.winner >= 0 && roundWins(round.winner) >= length) winner = round.winner;
}

int Session::roundWins(int player) const {
    return static_cast<int>(
        std::count_if(rounds.begin(), rounds.end(), [player](const Round& round) { return round.winner == player; }));
}

int Session::totalKills(int player) const {
    if (player < 0 || player >= kPlayers) return 0;
    int total = 0;
    for (const Round& round : rounds) total += round.kills[static_cast<size_t>(player)];
    return total;
}
