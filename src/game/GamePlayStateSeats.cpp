/*
 * Connects seats, inputs and replays for a match. setUpSeats decides who plays each seat: the
 * replay, the online plan or the local seat table. It also records that choice and applies
 * handicaps and computer players. Every input goes through applyInput, including seat changes from
 * dropIn, setMatchSeat and pad events. applyInput stamps each event into the recording with the
 * current update, and feedReplay later feeds the events back at the same updates. finishUpdate
 * advances the update count and stores world hashes, or checks them against a replay's hashes. It
 * writes the replay once the match is over, or defers the write while updates are held.
 */
#include <cmath>

#include "helper/DebugLog.h"
#include "helper/Random.h"
#include "src/RumblorGlobalData.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "src/game/MatchScreen.h"
#include "src/game/Tank.h"
#include "src/ai/ComputerLevel.h"
#include "src/online/OnlineGame.h"
#include "src/replay/WorldHash.h"

namespace {
const wchar_t* const kSource = L"src/game/GamePlayStateSeats.cpp";
const wchar_t* const kControls[] = {L"Forward", L"Backward", L"Left", L"Right", L"Primary", L"Secondary"};
/// The owner of a seat the computer plays on every machine.
constexpr uint8_t kOnlineComputerSeat = 0xff;
} // namespace

// An action such as "P3" followed by a control gives player 2. Actions shorter than three
// characters, ones not starting with 'P', or ones whose digit is outside 1..kSeats give -1.
int GamePlayState::playerOfAction(const std::wstring& action) {
    if (action.size() < 3 || action[0] != L'P') return -1;
    const int player = action[1] - L'1';
    return player >= 0 && player < SeatTable::kSeats ? player : -1;
}

void GamePlayState::setUpSeats() {
    const int tankCount = static_cast<int>(matchWorld->tanks.size());
    for (int i = 0; i < SeatTable::kSeats; ++i) {
        MatchSeat& seat = matchSeats[static_cast<size_t>(i)];
        if (playback) {
            seat = {playback->seats[static_cast<size_t>(i)].computer, playback->seats[static_cast<size_t>(i)].level};
        } else if (online) {
            // Online the match's plan decides: a machine's seat is a person's, the rest the computer's.
            seat = {online->getStart().seatOwner[static_cast<size_t>(i)] == kOnlineComputerSeat, SeatTable::kNormal};
        } else {
            const SeatTable::Seat& chosen = globalData->seats.seat(i);
            seat = {chosen.controller == SeatTable::Controller::Computer, chosen.level};
        }
        // The damage each tank takes is the seat's handicap, recorded with the seat.
        const int handicap =
            playback ? playback->seats[static_cast<size_t>(i)].handicap : globalData->handicaps[static_cast<size_t>(i)];
        recording.seats[static_cast<size_t>(i)] = {seat.computer, seat.level, handicap};
        if (i < tankCount)
            matchWorld->tanks[static_cast<size_t>(i)]->damageTaken = static_cast<float>(handicap) / 100.0f;
        if (seat.computer) setComputerPlayer(i, static_cast<ComputerLevel>(seat.level));
    }
    // Keyboard routes are built only for live play. routeAction reads them only for keyboard
    // input.
    if (!playback) keyboardRoutes = globalData->seats.keyboardRoutes(tankCount);
}

int GamePlayState::routeAction(const std::wstring& action, bool fromPad) const {
    const int player = playerOfAction(action);
    if (player < 0) return -1;
    int tank = player;
    // A keyboard layout may drive another player's tank (fewer tanks than layouts); a pad is named after its seat.
    if (!fromPad && keyboardRoutes[static_cast<size_t>(player)] >= 0)
        tank = keyboardRoutes[static_cast<size_t>(player)];
    // A player with no tank in this match gets -1.
    return tank < static_cast<int>(matchWorld->tanks.size()) ? tank : -1;
}

void GamePlayState::dropIn(int seat, bool fromPad) {
    globalData->seats.dropIn(seat, fromPad);
    DEBUG_LOG(kSource, 44,
              L"GamePlayState: Player " << seat + 1 << L" taken over by " << (fromPad ? L"a pad" : L"the keyboard"));
    // Made into a recorded Seat event, so a replay hands over the same tank at the same update.
    // The seat keeps its level.
    setMatchSeat(seat, false, matchSeats[static_cast<size_t>(seat)].level);
    showJoinBanner(seat, fromPad);
}

void GamePlayState::setMatchSeat(int seat, bool computer, int level) {
    if (seat < 0 || seat >= SeatTable::kSeats) return;
    Replay::Event event;
    event.kind = Replay::Event::Kind::Seat;
    event.modifier = seat;
    event.computer = computer;
    // Level clamped to 0..2: 5 becomes 2 and -1 becomes 0.
    event.level = level < 0 ? 0 : (level > 2 ? 2 : level);
    applyInput(event);
}

void GamePlayState::applyInput(const Replay::Event& event) {
    // Only live events are stored, and none after the replay is closed. The update stamp lets
    // feedReplay apply the event at the same update.
    if (!playback && !replayWritten) {
        recording.events.push_back(event);
        recording.events.back().update = updateCount;
    }
    switch (event.kind) {
    case Replay::Event::Kind::Press:
        // An open console takes every key press, so no press reaches a tank.
        if (screen->console.isOpen()) {
            handleConsoleKey(event.keyName, event.modifier);
        } else if (event.action == L"Console") {
            screen->console.open();
            DEBUG_LOG(kSource, __LINE__, L"GamePlayState: Console opened.");
        } else {
            matchWorld->applyInput(tankInput(event.action, TankInput::Kind::Press));
        }
        break;
    case Replay::Event::Kind::Release: matchWorld->applyInput(tankInput(event.action, TankInput::Kind::Release)); break;
    case Replay::Event::Kind::Axis:
        matchWorld->applyInput(tankInput(event.action, TankInput::Kind::Axis, event.value));
        break;
    case Replay::Event::Kind::Seat: {
        // For Seat events the modifier carries the seat index.
        MatchSeat& seat = matchSeats[static_cast<size_t>(event.modifier)];
        const bool changed = seat.computer != event.computer;
        seat = {event.computer, event.level};
        // Whoever let go of the tank leaves nothing held for the new player.
        if (changed) {
            for (const wchar_t* control : kControls) {
                // Releases each of the six controls for that seat.
                matchWorld->applyInput({TankInput::Kind::Release, event.modifier, control, 0.0f});
            }
        }
        if (event.computer) {
            setComputerPlayer(event.modifier, static_cast<ComputerLevel>(event.level));
        } else {
            clearComputerPlayer(event.modifier);
        }
        break;
    }
    }
}

void GamePlayState::feedReplay() {
    if (!playback) return;
    // playbackNext persists across updates. Each update applies every event stamped at or before
    // it, in recorded order.
    while (playbackNext < playback->events.size() && playback->events[playbackNext].update <= updateCount)
        applyInput(playback->events[playbackNext++]);
}

void GamePlayState::finishUpdate() {
    // Incremented first, so hashes and events are stamped with the update just played.
    ++updateCount;
    if (updateCount % Replay::kHashInterval == 0) {
        if (playback) {
            for (const Replay::Hash& hash : playback->hashes) {
                if (hash.update != updateCount) continue;
                // Only the first differing update is kept, and it is reported once.
                if (hash.value != worldHash(*matchWorld) && replayMismatch < 0) {
                    replayMismatch = updateCount;
                    DEBUG_LOG(kSource, 118,
                              L"GamePlayState: The replay differs from the recorded match at update " << updateCount);
                }
                break;
            }
        } else if (!replayWritten) {
            // Hashes are stored only at multiples of kHashInterval, to be checked later against a
            // replay.
            recording.hashes.push_back({updateCount, worldHash(*matchWorld)});
        }
    }
    if (playback && updateCount == playback->updates) {
        if (replayMismatch < 0) {
            DEBUG_LOG(kSource, 127, L"GamePlayState: Replay finished; the world matched the recording at every check.");
        } else {
            DEBUG_LOG(kSource, 129,
                      L"GamePlayState: Replay finished; it differs from the recording from update " << replayMismatch);
        }
    }
    // Once per match: replayWritten is set in both branches.
    if (!playback && matchWorld->isGameOver() && !replayWritten) {
        DEBUG_LOG(kSource, 135,
                  L"GamePlayState: Match over after " << updateCount << L" updates: " << matchWorld->getResultText());
        if (holding) {
            // The file is written once this update is final.
            replayWritten = true;
            recording.updates = updateCount;
            if (!heldUpdates.empty()) heldUpdates.back().replayClosed = true;
        } else {
            writeReplay();
        }
    }
}

void GamePlayState::writeReplay() {
    // Set even when no path is configured, so recording stops after the match.
    replayWritten = true;
    recording.updates = updateCount;
    if (globalData->replayPath.empty()) return;
    std::string reason;
    // On failure, save fills reason, which is then logged.
    if (recording.save(globalData->replayPath, reason)) {
        DEBUG_LOG(kSource, 134, L"GamePlayState: Replay written to " << globalData->replayPath.getPath());
    } else {
        DEBUG_LOG(kSource, 136,
                  L"GamePlayState: Could not write the replay " << globalData->replayPath.getPath() << L": " << reason);
    }
}

void GamePlayState::padConnected(int slot, const std::wstring& name) {
    // The game data has given the pad its seat already; in a running match the seat is the pad's at once.
    if (playback || online || slot < 0 || slot >= static_cast<int>(matchWorld->tanks.size())) return;
    // Only a slot the seat table assigns to a pad is taken over.
    if (globalData->seats.seat(slot).controller != SeatTable::Controller::Pad) return;
    DEBUG_LOG(kSource, 150, L"GamePlayState: \"" << name << L"\" takes player " << slot + 1);
    // The pad that was pulled out is back: the match goes on with it.
    if (slot == seatLostPad && paused) {
        resume();
        return;
    }
    // A person already in the seat keeps it. Only a computer seat is handed over and announced.
    if (matchSeats[static_cast<size_t>(slot)].computer) {
        setMatchSeat(slot, false, matchSeats[static_cast<size_t>(slot)].level);
        showJoinBanner(slot, true);
    }
}

void GamePlayState::padDisconnected(int slot, const std::wstring& name) {
    if (playback || online || slot < 0 || slot >= static_cast<int>(matchWorld->tanks.size())) return;
    const MatchSeat& seat = matchSeats[static_cast<size_t>(slot)];
    // Losing a computer seat's pad changes nothing.
    if (seat.computer) return;
    DEBUG_LOG(kSource, 159, L"GamePlayState: \"" << name << L"\" of player " << slot + 1 << L" removed");
    // The match waits for the pad or a key; on resume without it the computer takes over.
    seatLostPad = slot;
    pause(L"Player " + std::to_wstring(slot + 1) + L"'s pad was removed");
}
