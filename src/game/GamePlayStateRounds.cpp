/*
 * Runs the round cycle of a match. startRound sets up the phases and makes sure a session is
 * running, and advancePhases is called on each update. When the world reports game over,
 * advancePhases calls finishRound once, before the phases step, so a session won by this round
 * shows at once. finishRound works out the winner and the kills from the HUD lines and stores them
 * in the shared Session. drawRounds draws the countdown, "GO!", the join banner and the scoreboard
 * for the current phase. A replay skips all session bookkeeping.
 */
#include <algorithm>
#include <sstream>

#include "drawing/Drawer.h"
#include "helper/DebugLog.h"
#include "src/RumblorGlobalData.h"
#include "src/game/ArenaLayout.h"
#include "src/game/GameConstants.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchScreen.h"
#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"

namespace {
const wchar_t* const kSource = L"src/game/GamePlayStateRounds.cpp";
/// How long "PLAYER 3 JOINS — KEYBOARD" stays up, and "GO!" after the countdown.
constexpr int kJoinBannerUpdates = 150;
constexpr int kGoUpdates = 40;
/// With only computer players the scoreboard goes on by itself after this long.
constexpr int kUnattendedScoreboardUpdates = 240;

// Joins one Session count per player with dashes, read through the member pointer: round wins of
// 2, 0 and 1 give "2-0-1".
std::wstring scoreLine(const Session& session, int (Session::*count)(int) const) {
    std::wstring line;
    for (int p = 0; p < session.getPlayers(); ++p) line += (p ? L"-" : L"") + std::to_wstring((session.*count)(p));
    return line;
}
} // namespace

void GamePlayState::startRound() {
    // A replay uses its own recorded countdown setting, so it runs through the same phases the
    // recorded match did.
    phases = MatchPhases(playback ? playback->countdown : globalData->countdown);
    // Stored with the recording, and also checked by drawRounds, so "GO!" shows only after a real
    // countdown.
    recording.countdown = phases.getPhase() == MatchPhases::Phase::Countdown;
    if (playback) return;
    Session& session = globalData->session;
    // A new session starts when the stored one cannot continue with the current length and tank
    // count. Otherwise rounds add to the running session.
    if (!session.continues(globalData->sessionLength, static_cast<int>(matchWorld->tanks.size())))
        session.start(globalData->sessionLength, static_cast<int>(matchWorld->tanks.size()));
    DEBUG_LOG(kSource, __LINE__,
              L"GamePlayState: Round " << session.nextRound() << L" of a session to " << session.getLength()
                                       << L" wins starts");
}

void GamePlayState::advancePhases() {
    const MatchPhases::Phase before = phases.getPhase();
    const bool gameOver = matchWorld->isGameOver();
    // roundRecorded keeps the round from being scored twice. Scoring comes before phases.update,
    // so isOver already reflects this round when the phase is chosen.
    if (gameOver && !roundRecorded) finishRound();
    // A replay never ends in the session results, because its session is not the live one.
    phases.update(gameOver, !playback && globalData->session.isOver());
    const MatchPhases::Phase now = phases.getPhase();
    if (joinBannerTimer > 0) --joinBannerTimer;
    if (now != before) {
        if (now == MatchPhases::Phase::Play) {
            DEBUG_LOG(kSource, __LINE__, L"GamePlayState: Countdown over at update " << updateCount);
        } else if (now == MatchPhases::Phase::Scoreboard) {
            DEBUG_LOG(kSource, __LINE__, L"GamePlayState: Scoreboard shown");
        } else if (now == MatchPhases::Phase::SessionEnd) {
            DEBUG_LOG(kSource, __LINE__, L"GamePlayState: Session results shown");
        }
    }
    // Nobody to press "R": a computers-only session goes on by itself, and so does an online one, where every
    // machine must go on at the same update.
    if (now == MatchPhases::Phase::Scoreboard && !playback && phases.getTicks() >= kUnattendedScoreboardUpdates) {
        // Set if any seat with a tank is played by a person.
        bool anyPerson = false;
        for (size_t i = 0; i < matchWorld->tanks.size(); ++i) anyPerson |= !matchSeats[i].computer;
        // A round played ahead of the others' inputs changes only once it is final (see updateOnline).
        if (holding && online) {
            // Only flags the change, so the round does not move on before the held update is
            // final.
            roundChangeDue = true;
        } else if (online || !anyPerson) {
            continueSession();
        }
    }
}

void GamePlayState::continueSession() {
    // Ignored outside the phases that accept a continue, so "R" or the timeout does nothing during
    // play.
    if (!phases.acceptsContinue()) return;
    DEBUG_LOG(kSource, __LINE__,
              L"GamePlayState: " << (phases.getPhase() == MatchPhases::Phase::SessionEnd ? L"A new session"
                                                                                         : L"The next round")
                                 << L" starts");
    // Enters GamePlayState again by name. acceptsContinue decides whether this counts as the next
    // round or a new session.
    changeState(L"GamePlayState");
}

void GamePlayState::finishRound() {
    // Set even for a replay, so advancePhases does not call this again in the same round.
    roundRecorded = true;
    if (playback) return;
    int winner = -1;
    int alive = 0;
    std::array<int, Session::kPlayers> kills{};
    for (size_t i = 0; i < matchWorld->tanks.size(); ++i) {
        if (!matchWorld->tanks[i]->isDead()) {
            ++alive;
            winner = static_cast<int>(i);
        }
        // "Killed by Player2": a kill for player 2, unless the tank was its own.
        const std::wstring& line = i < screen->hudEntries.size() ? screen->hudEntries[i].text : std::wstring();
        const std::wstring prefix = L"Killed by Player";
        // The line must be the prefix plus exactly one character: "Killed by Player2" passes,
        // "Killed by Player12" does not.
        if (line.rfind(prefix, 0) != 0 || line.size() != prefix.size() + 1) continue;
        // '2' - '1' gives 1, the index of player 2. Characters outside the player range, and a
        // tank killing itself, are not counted.
        const int killer = line.back() - L'1';
        if (killer >= 0 && killer < Session::kPlayers && killer != static_cast<int>(i))
            ++kills[static_cast<size_t>(killer)];
    }
    // A win needs exactly one survivor. With two tanks left, or none, the round is a draw (-1).
    if (alive != 1) winner = -1;
    Session& session = globalData->session;
    // Read before finishRound, so it names the round that just ended.
    const int round = session.nextRound();
    session.finishRound(winner, kills);
    std::wstring killLine;
    for (size_t p = 0; p < matchWorld->tanks.size(); ++p) killLine += (p ? L"-" : L"") + std::to_wstring(kills[p]);
    DEBUG_LOG(kSource, __LINE__,
              L"GamePlayState: Round " << round << L" "
                                       << (winner >= 0 ? L"won by Player " + std::to_wstring(winner + 1)
                                                       : std::wstring(L"drawn"))
                                       << L"; kills " << killLine << L"; round wins "
                                       << scoreLine(session, &Session::roundWins));
    if (session.isOver()) {
        DEBUG_LOG(kSource, __LINE__,
                  L"GamePlayState: Session over after " << round << L" rounds: Player " << session.getWinner() + 1
                                                        << L" wins " << scoreLine(session, &Session::roundWins)
                                                        << L" (kills " << scoreLine(session, &Session::totalKills)
                                                        << L")");
    }
}

// Runs for kJoinBannerUpdates updates. advancePhases counts the timer down.
void GamePlayState::showJoinBanner(int seat, bool fromPad) {
    screen->joinBanner = L"PLAYER " + std::to_wstring(seat + 1) + L" JOINS — " + (fromPad ? L"PAD" : L"KEYBOARD");
    // Seats above 3 reuse the last colour.
    screen->joinBannerColour = game::kPlayerColours[std::clamp(seat, 0, 3)];
    joinBannerTimer = kJoinBannerUpdates;
}

void GamePlayState::drawRounds(Drawer& drawer) {
    const float* area = drawer.getDrawingAreaSize();
    const TwoFloats size{area[0], area[1]};
    TextBook& texts = screen->texts;
    using Phase = MatchPhases::Phase;
    const Phase phase = phases.getPhase();
    if (phase == Phase::Countdown) {
        // Who is who: a tag over every tank a person plays.
        for (size_t i = 0; i < matchWorld->tanks.size(); ++i) {
            const Tank& tank = *matchWorld->tanks[i];
            // Tags go only on living tanks that a person plays.
            if (tank.isDead() || matchSeats[i].computer) continue;
            texts.draw(drawer, L"P" + std::to_wstring(i + 1), L"KilledByFont",
                       {tank.x - 40.0f, tank.y - tank.radius - 14.0f}, 80.0f, 1, 1.1f, tank.colour, 1.0f, 2.0f);
        }
        const TwoFloats at{0.0f, size.y / 2.0f + arenaLayout::kCentreTextDrop};
        texts.draw(drawer, std::to_wstring(phases.countdownNumber()), L"BigFont", at, size.x, 1, 1.0f, game::kWhite,
                   1.0f, arenaLayout::kBigShadow);
    } else if (phase == Phase::Play && phases.getTicks() < kGoUpdates && recording.countdown) {
        const TwoFloats at{0.0f, size.y / 2.0f + arenaLayout::kCentreTextDrop};
        texts.draw(drawer, L"GO!", L"BigFont", at, size.x, 1, 1.0f, game::kWhite,
                   1.0f - static_cast<float>(phases.getTicks()) / kGoUpdates, arenaLayout::kBigShadow);
    }
    if (joinBannerTimer > 0) {
        // Fully opaque until the last 30 updates, then fades: with 15 left it is at 0.5.
        const float fade = std::min(1.0f, static_cast<float>(joinBannerTimer) / 30.0f);
        texts.draw(drawer, screen->joinBanner, L"KilledByFont", {0.0f, 150.0f}, size.x, 1, 1.4f,
                   screen->joinBannerColour, fade, 3.0f);
    }
    // A replay shows no scoreboard or session results.
    if (playback) return;
    if (phase == Phase::Scoreboard) {
        screen->board.drawScoreboard(drawer, size, globalData->session,
                                     online ? L"THE NEXT ROUND COMES · ESC — LEAVE"
                                            : L"R — NEXT ROUND · ESC — OPTIONS");
    } else if (phase == Phase::SessionEnd) {
        screen->board.drawSessionEnd(drawer, size, globalData->session,
                                     online ? L"ESC — OPTIONS" : L"R — NEW SESSION · ESC — OPTIONS");
    }
}
