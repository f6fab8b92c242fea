#include <cmath>

#include "helper/DebugLog.h"
#include "helper/Random.h"
#include "src/RumblorGlobalData.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchScreen.h"
#include "src/game/Tank.h"
#include "src/ai/ComputerLevel.h"
#include "src/replay/WorldHash.h"

namespace {
const wchar_t* const kSource = L"src/game/GamePlayStateSeats.cpp";
const wchar_t* const kControls[] = {L"Forward", L"Backward", L"Left", L"Right", L"Primary", L"Secondary"};
} // namespace

int GamePlayState::playerOfAction(const std::wstring& action) {
    if (action.size() < 3 || action[0] != L'P') return -1;
    const int player = action[1] - L'1';
    return player >= 0 && player < SeatTable::kSeats ? player : -1;
}

void GamePlayState::setUpSeats() {
    const int tankCount = static_cast<int>(tanks.size());
    for (int i = 0; i < SeatTable::kSeats; ++i) {
        MatchSeat& seat = matchSeats[static_cast<size_t>(i)];
        if (playback) {
            seat = {playback->seats[static_cast<size_t>(i)].computer, playback->seats[static_cast<size_t>(i)].level};
        } else {
            const SeatTable::Seat& chosen = globalData->seats.seat(i);
            seat = {chosen.controller == SeatTable::Controller::Computer, chosen.level};
        }
        // The damage each tank takes is the seat's handicap, recorded with the seat.
        const int handicap =
            playback ? playback->seats[static_cast<size_t>(i)].handicap : globalData->handicaps[static_cast<size_t>(i)];
        recording.seats[static_cast<size_t>(i)] = {seat.computer, seat.level, handicap};
        if (i < tankCount) tanks[static_cast<size_t>(i)]->damageTaken = static_cast<float>(handicap) / 100.0f;
        if (seat.computer) setComputerPlayer(i, static_cast<ComputerLevel>(seat.level));
    }
    if (!playback) keyboardRoutes = globalData->seats.keyboardRoutes(tankCount);
}

int GamePlayState::routeAction(const std::wstring& action, bool fromPad) const {
    const int player = playerOfAction(action);
    if (player < 0) return -1;
    int tank = player;
    // A keyboard layout may drive another player's tank (fewer tanks than layouts); a pad is named after its seat.
    if (!fromPad && keyboardRoutes[static_cast<size_t>(player)] >= 0)
        tank = keyboardRoutes[static_cast<size_t>(player)];
    return tank < static_cast<int>(tanks.size()) ? tank : -1;
}

void GamePlayState::dropIn(int seat, bool fromPad) {
    globalData->seats.dropIn(seat, fromPad);
    DEBUG_LOG(kSource, 44,
              L"GamePlayState: Player " << seat + 1 << L" taken over by " << (fromPad ? L"a pad" : L"the keyboard"));
    setMatchSeat(seat, false, matchSeats[static_cast<size_t>(seat)].level);
    showJoinBanner(seat, fromPad);
}

void GamePlayState::setMatchSeat(int seat, bool computer, int level) {
    if (seat < 0 || seat >= SeatTable::kSeats) return;
    Replay::Event event;
    event.kind = Replay::Event::Kind::Seat;
    event.modifier = seat;
    event.computer = computer;
    event.level = level < 0 ? 0 : (level > 2 ? 2 : level);
    applyInput(event);
}

void GamePlayState::applyInput(const Replay::Event& event) {
    if (!playback && !replayWritten) {
        recording.events.push_back(event);
        recording.events.back().update = updateCount;
    }
    switch (event.kind) {
    case Replay::Event::Kind::Press:
        if (screen->console.isOpen()) {
            handleConsoleKey(event.keyName, event.modifier);
        } else if (event.action == L"Console") {
            screen->console.open();
        } else if (Tank* tank = tankForAction(event.action)) {
            tank->keyDown(event.action.substr(2));
        }
        break;
    case Replay::Event::Kind::Release:
        if (Tank* tank = tankForAction(event.action)) tank->keyUp(event.action.substr(2));
        break;
    case Replay::Event::Kind::Axis:
        if (Tank* tank = tankForAction(event.action)) tank->axis(event.action.substr(2), event.value);
        break;
    case Replay::Event::Kind::Seat: {
        MatchSeat& seat = matchSeats[static_cast<size_t>(event.modifier)];
        const bool changed = seat.computer != event.computer;
        seat = {event.computer, event.level};
        // Whoever let go of the tank leaves nothing held for the new player.
        if (changed && event.modifier < static_cast<int>(tanks.size())) {
            Tank& tank = *tanks[static_cast<size_t>(event.modifier)];
            for (const wchar_t* control : kControls) tank.keyUp(control);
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
    while (playbackNext < playback->events.size() && playback->events[playbackNext].update <= updateCount)
        applyInput(playback->events[playbackNext++]);
}

void GamePlayState::finishUpdate() {
    ++updateCount;
    if (updateCount % Replay::kHashInterval == 0) {
        if (playback) {
            for (const Replay::Hash& hash : playback->hashes) {
                if (hash.update != updateCount) continue;
                if (hash.value != worldHash(*this) && replayMismatch < 0) {
                    replayMismatch = updateCount;
                    DEBUG_LOG(kSource, 118,
                              L"GamePlayState: The replay differs from the recorded match at update " << updateCount);
                }
                break;
            }
        } else if (!replayWritten) {
            recording.hashes.push_back({updateCount, worldHash(*this)});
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
    if (!playback && gameOver && !replayWritten) {
        DEBUG_LOG(kSource, 135,
                  L"GamePlayState: Match over after " << updateCount << L" updates: " << screen->resultText);
        writeReplay();
    }
}

void GamePlayState::writeReplay() {
    replayWritten = true;
    recording.updates = updateCount;
    if (globalData->replayPath.empty()) return;
    if (recording.save(globalData->replayPath)) {
        DEBUG_LOG(kSource, 134, L"GamePlayState: Replay written to " << globalData->replayPath.getPath());
    } else {
        DEBUG_LOG(kSource, 136, L"GamePlayState: Could not write the replay " << globalData->replayPath.getPath());
    }
}

void GamePlayState::padConnected(int slot, const std::wstring& name) {
    // The game data has given the pad its seat already; in a running match the seat is the pad's at once.
    if (playback || slot < 0 || slot >= static_cast<int>(tanks.size())) return;
    if (globalData->seats.seat(slot).controller != SeatTable::Controller::Pad) return;
    DEBUG_LOG(kSource, 150, L"GamePlayState: \"" << name << L"\" takes player " << slot + 1);
    // The pad that was pulled out is back: the match goes on with it.
    if (slot == seatLostPad && paused) {
        resume();
        return;
    }
    if (matchSeats[static_cast<size_t>(slot)].computer) {
        setMatchSeat(slot, false, matchSeats[static_cast<size_t>(slot)].level);
        showJoinBanner(slot, true);
    }
}

void GamePlayState::padDisconnected(int slot, const std::wstring& name) {
    if (playback || slot < 0 || slot >= static_cast<int>(tanks.size())) return;
    const MatchSeat& seat = matchSeats[static_cast<size_t>(slot)];
    if (seat.computer) return;
    DEBUG_LOG(kSource, 159, L"GamePlayState: \"" << name << L"\" of player " << slot + 1 << L" removed");
    // The match waits for the pad or a key; on resume without it the computer takes over.
    seatLostPad = slot;
    pause(L"Player " + std::to_wstring(slot + 1) + L"'s pad was removed");
}
