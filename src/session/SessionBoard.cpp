/*
 * Draws the two between-round screens of a session: a scoreboard and an end-of-session summary,
 * both reading a Session's players, length, rounds, round wins and kills without changing it. Each
 * public method starts by calling panel. That call darkens the whole area and places a panel
 * centred in it. Every element is then laid out at fixed pixel offsets from the panel's top-left
 * corner, and drawPrompt finishes near the panel's bottom. Text goes through the TextBook member
 * texts in a single font, and per-player colours come from game::kPlayerColours indexed by player
 * number.
 */
#include "src/session/SessionBoard.h"

#include <algorithm>

#include "drawing/Drawer.h"
#include "src/game/GameConstants.h"
#include "src/game/PlayerMarks.h"
#include "src/session/Session.h"

namespace {
const wchar_t* const kFont = L"KilledByFont";
constexpr ThreeFloats kPanelColour{0.06f, 0.06f, 0.08f};
constexpr ThreeFloats kDim{0.35f, 0.35f, 0.38f};
constexpr ThreeFloats kSoft{0.8f, 0.8f, 0.8f};
constexpr float kWidth = 760.0f;

// Player numbers are zero-based here and shown one-based, so player 0 reads PLAYER 1.
std::wstring playerName(int player) {
    return L"PLAYER " + std::to_wstring(player + 1);
}

// Centres the scaled mark on centre by moving its top-left corner half the scaled mark size up and
// left, and tints it in the player's colour.
void drawMark(Drawer& drawer, int player, TwoFloats centre) {
    const float half = 0.5f * game::kPlayerMarkSize * game::kPlayerMarkScale;
    drawer.drawImage(game::playerMark(player), {centre.x - half, centre.y - half},
                     {game::kPlayerMarkScale, game::kPlayerMarkScale}, game::kPlayerColours[player], 1.0f);
}
} // namespace

// Dims everything behind with a 0.55 black overlay, then centres the panel horizontally.
// Vertically it is also centred, but it never starts above y 72. Example: a 1280 by 720 area with
// a 262-high panel gives (260, 229); a 700-high panel gives (260, 72) rather than (260, 10).
TwoFloats SessionBoard::panel(Drawer& drawer, TwoFloats area, float width, float height) {
    drawer.fillRect({0.0f, 0.0f}, area, game::kBlack, 0.55f);
    const TwoFloats at{(area.x - width) * 0.5f, std::max(72.0f, (area.y - height) * 0.5f)};
    drawer.fillRect(at, {width, height}, kPanelColour, 0.97f);
    return at;
}

void SessionBoard::drawPrompt(Drawer& drawer, TwoFloats at, float width, const std::wstring& prompt) {
    texts.draw(drawer, prompt, kFont, at, width, 1, 0.95f, game::kWhite, 1.0f, 2.0f);
}

void SessionBoard::drawScoreboard(Drawer& drawer, TwoFloats area, const Session& session, const std::wstring& prompt) {
    const int players = session.getPlayers();
    const float rowStep = 56.0f;
    // 150 pixels of heading, column labels and prompt, plus one 56-pixel row per player, so two
    // players make 262.
    const float height = 150.0f + rowStep * static_cast<float>(players);
    const TwoFloats at = panel(drawer, area, kWidth, height);
    // The number of rounds recorded so far is shown as the round just played.
    const int played = static_cast<int>(session.getRounds().size());
    texts.draw(drawer,
               L"AFTER ROUND " + std::to_wstring(played) + L" · FIRST TO " + std::to_wstring(session.getLength()) +
                   L" WINS",
               kFont, {at.x, at.y + 46.0f}, kWidth, 1, 1.1f, game::kWhite, 1.0f, 2.0f);
    texts.draw(drawer, L"ROUND WINS", kFont, {at.x + 250.0f, at.y + 84.0f}, 300.0f, 0, 0.75f, kSoft);
    texts.draw(drawer, L"KILLS THIS ROUND", kFont, {at.x + 560.0f, at.y + 84.0f}, 180.0f, 0, 0.75f, kSoft);
    // Null before any round is recorded; then no row is highlighted and every kill count shows 0.
    const Session::Round* last = session.getRounds().empty() ? nullptr : &session.getRounds().back();
    for (int p = 0; p < players; ++p) {
        const float y = at.y + 96.0f + rowStep * static_cast<float>(p);
        const ThreeFloats& colour = game::kPlayerColours[p];
        // Only the last round's winner gets a faint band in its colour; a negative winner matches
        // no row.
        if (last && last->winner == p)
            drawer.fillRect({at.x + 12.0f, y}, {kWidth - 24.0f, rowStep - 6.0f}, colour, 0.12f);
        drawMark(drawer, p, {at.x + 40.0f, y + 25.0f});
        texts.draw(drawer, playerName(p), kFont, {at.x + 60.0f, y + 38.0f}, 180.0f, 0, 1.0f, colour);
        // One pip per win needed; the won ones filled.
        const int wins = session.roundWins(p);
        // Pips share 280 pixels, at most 36 each, and each is drawn 6 pixels narrower than its
        // step to leave a gap. First to 5 gives 36-pixel steps and first to 10 gives 28. Pips fill
        // from the left, one per win, and the loop stops at the length.
        const float pip = std::min(36.0f, 280.0f / static_cast<float>(session.getLength()));
        for (int w = 0; w < session.getLength(); ++w) {
            const TwoFloats pipAt{at.x + 250.0f + pip * static_cast<float>(w), y + 10.0f};
            drawer.fillRect(pipAt, {pip - 6.0f, 30.0f}, w < wins ? colour : kDim, w < wins ? 1.0f : 0.6f);
        }
        // Kills are indexed by player in the last round's record, so that record needs an entry
        // for every player.
        const int kills = last ? last->kills[static_cast<size_t>(p)] : 0;
        texts.draw(drawer, std::to_wstring(kills), kFont, {at.x + 560.0f, y + 38.0f}, 120.0f, 0, 1.0f, game::kWhite);
    }
    drawPrompt(drawer, {at.x, at.y + height - 22.0f}, kWidth, prompt);
}

void SessionBoard::drawSessionEnd(Drawer& drawer, TwoFloats area, const Session& session, const std::wstring& prompt) {
    const int players = session.getPlayers();
    const float height = 520.0f;
    const TwoFloats at = panel(drawer, area, kWidth, height);
    const int winner = session.getWinner();
    // A negative winner means no single winner: the heading becomes SESSION OVER in white.
    const ThreeFloats& winnerColour = winner >= 0 ? game::kPlayerColours[winner] : game::kWhite;
    texts.draw(drawer, winner >= 0 ? playerName(winner) + L" WINS THE SESSION!" : L"SESSION OVER", kFont,
               {at.x, at.y + 58.0f}, kWidth, 1, 1.6f, winnerColour, 1.0f, 3.0f);

    // The picture: one bar of round wins per player, full height for the session's length.
    const float barsLeft = at.x + 60.0f;
    const float barsBottom = at.y + 300.0f;
    const float barMax = 170.0f;
    // The 300 pixels left of the totals table are split evenly; two players get 150-pixel slots
    // with 90-pixel bars. max(players, 1) keeps zero players from dividing by zero.
    const float slot = 300.0f / static_cast<float>(std::max(players, 1));
    for (int p = 0; p < players; ++p) {
        const ThreeFloats& colour = game::kPlayerColours[p];
        const float x = barsLeft + slot * static_cast<float>(p);
        const float barWidth = slot * 0.6f;
        const int wins = session.roundWins(p);
        // Bar height is wins over the session length, so 2 wins of 5 gives 68 of the 170 pixels;
        // the length is clamped to at least 1.
        const float h = barMax * static_cast<float>(wins) / static_cast<float>(std::max(session.getLength(), 1));
        // A dim full-height track behind each bar shows how far the player was from winning. The
        // winner's bar is opaque and the others are drawn at 0.7.
        drawer.fillRect({x, barsBottom - barMax}, {barWidth, barMax}, kDim, 0.25f);
        drawer.fillRect({x, barsBottom - h}, {barWidth, h}, colour, p == winner ? 1.0f : 0.7f);
        // The win count sits just above its bar's top, so it moves with the bar's height.
        texts.draw(drawer, std::to_wstring(wins), kFont, {x, barsBottom - h - 8.0f}, barWidth, 1, 1.0f, colour);
        drawMark(drawer, p, {x + barWidth * 0.5f, barsBottom + 18.0f});
        texts.draw(drawer, L"P" + std::to_wstring(p + 1), kFont, {x, barsBottom + 54.0f}, barWidth, 1, 0.85f, colour);
    }

    // Beside it, every player's totals.
    const float tableX = at.x + 400.0f;
    texts.draw(drawer, L"WINS", kFont, {tableX + 150.0f, at.y + 116.0f}, 80.0f, 0, 0.75f, kSoft);
    texts.draw(drawer, L"KILLS", kFont, {tableX + 230.0f, at.y + 116.0f}, 80.0f, 0, 0.75f, kSoft);
    for (int p = 0; p < players; ++p) {
        const float y = at.y + 156.0f + 40.0f * static_cast<float>(p);
        const ThreeFloats& colour = game::kPlayerColours[p];
        texts.draw(drawer, playerName(p), kFont, {tableX, y}, 150.0f, 0, 0.95f, colour);
        texts.draw(drawer, std::to_wstring(session.roundWins(p)), kFont, {tableX + 150.0f, y}, 80.0f, 0, 0.95f,
                   game::kWhite);
        texts.draw(drawer, std::to_wstring(session.totalKills(p)), kFont, {tableX + 230.0f, y}, 80.0f, 0, 0.95f,
                   game::kWhite);
    }

    // The rounds in order, one tile each in its winner's colour (grey for a draw).
    const auto& rounds = session.getRounds();
    texts.draw(drawer, L"ROUND BY ROUND", kFont, {at.x + 60.0f, at.y + 404.0f}, 300.0f, 0, 0.75f, kSoft);
    // Tiles share 640 pixels, at most 44 each, with a 4-pixel gap, so 20 rounds give 32-pixel
    // tiles. The count is clamped to 1 so an empty list does not divide by zero.
    const float tile = std::min(44.0f, 640.0f / static_cast<float>(std::max<size_t>(rounds.size(), 1)));
    for (size_t r = 0; r < rounds.size(); ++r) {
        const int w = rounds[r].winner;
        const TwoFloats tileAt{at.x + 60.0f + tile * static_cast<float>(r), at.y + 416.0f};
        drawer.fillRect(tileAt, {tile - 4.0f, 28.0f}, w >= 0 ? game::kPlayerColours[w] : kDim, 1.0f);
    }
    drawPrompt(drawer, {at.x, at.y + height - 22.0f}, kWidth, prompt);
}
