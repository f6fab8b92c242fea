#include <cmath>

#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "src/game/GameConstants.h"
#include "src/game/MatchScreen.h"
#include "src/game/Tank.h"
#include "src/RumblorGlobalData.h"
#include "src/ai/ComputerPlayer.h"
#include "src/replay/WorldHash.h"
#include "sound/Sounder.h"
#include "helper/DebugLog.h"
#include "widgets/MouseCursor.h"

namespace {
/// How loud the music plays while a match is paused.
constexpr float kPausedMusicLevel = 0.25f;

/// An input for a tank's control, under the name of the tank it was routed to ("P1Forward" may drive tank 3).
Replay::Event tankEvent(Replay::Event::Kind kind, int tank, const std::wstring& action) {
    Replay::Event event;
    event.kind = kind;
    event.action = L"P" + std::to_wstring(tank + 1) + action.substr(2);
    return event;
}

/// The update count and world hash at both ends of a pause show that nothing moved in between.
void logPauseChange(const GamePlayState& state, const wchar_t* what) {
    DEBUG_LOG(L"src/game/GamePlayStateInput.cpp", 27,
              L"GamePlayState: " << what << L" at update " << state.getUpdateCount() << L", world " << std::hex
                                 << worldHash(state.world()) << std::dec);
}
} // namespace

bool GamePlayState::isPauseKey(const std::wstring& action, const std::wstring& keyName) {
    // "p" while it is bound to nothing else, a "Pause" binding, or a pad's start button (bound to "Restart").
    if (action == L"Pause" || (action.empty() && keyName == L"p")) return true;
    return action == L"Restart" && keyName.rfind(L"Joy", 0) == 0;
}

int GamePlayState::tankForAction(const std::wstring& action) const {
    if (action.size() < 2) return -1;
    // "P3Forward": the second character names the player.
    const int index = action[1] - L'1';
    if (index < 0 || index > 3 || index >= static_cast<int>(matchWorld->tanks.size())) return -1;
    return index;
}

TankInput GamePlayState::tankInput(const std::wstring& action, TankInput::Kind kind, float value) const {
    TankInput input;
    input.kind = kind;
    input.tank = tankForAction(action);
    if (action.size() > 2) input.control = action.substr(2);
    input.value = value;
    return input;
}

void GamePlayState::keyPressed(const std::wstring& action, const std::wstring& keyName, int modifier) {
    // The controls screen over the pause takes every key; a key with several actions is one press.
    if (controls.isOpen()) {
        if (keyName != lastPanelKey) controls.keyPressed(keyName);
        lastPanelKey = keyName;
        learnBindings();
        return;
    }
    // Online nothing pauses, restarts or types at the console: every machine must play the same match.
    if (online) {
        if (action == L"Escape") {
            changeState(L"OptionsScreen");
        } else {
            onlineControl(action, true);
        }
        return;
    }
    // One press may carry several actions: the key that paused or resumed does nothing more until released.
    if (!latchedKey.empty() && keyName == latchedKey) return;
    if (paused) {
        if (action == L"Escape") {
            changeState(L"OptionsScreen");
            return;
        }
        if (keyName == L"F1") {
            controls.open();
            lastPanelKey = keyName;
            return;
        }
        resume();
        latchedKey = keyName;
        return;
    }
    // A pad's start button ("Joy<n>Button7") pauses a running match; after the end it is "Restart".
    const bool padStart =
        keyName.rfind(L"Joy", 0) == 0 && keyName.size() > 10 && keyName.compare(keyName.size() - 7, 7, L"Button7") == 0;
    if ((isPauseKey(action, keyName) || padStart) && !matchWorld->isGameOver() && !playback &&
        !screen->console.isOpen()) {
        pause();
        latchedKey = keyName;
        return;
    }
    if (action == L"Escape" && !screen->console.isOpen()) {
        changeState(L"OptionsScreen");
        return;
    }
    if (action == L"Restart" && phases.acceptsContinue()) {
        continueSession();
        return;
    }
    if (playback) return; // a replay plays itself
    Replay::Event event;
    event.action = action;
    if (!screen->console.isOpen() && playerOfAction(action) >= 0) {
        const bool fromPad = keyName.rfind(L"Joy", 0) == 0;
        const int tank = routeAction(action, fromPad);
        if (tank < 0) return;
        event = tankEvent(Replay::Event::Kind::Press, tank, action);
        if (matchSeats[static_cast<size_t>(tank)].computer) dropIn(tank, fromPad);
    }
    event.keyName = keyName;
    event.modifier = modifier;
    applyInput(event);
}

void GamePlayState::keyReleased(const std::wstring& action, const std::wstring& keyName, int) {
    if (keyName == latchedKey) latchedKey.clear();
    if (keyName == lastPanelKey) lastPanelKey.clear();
    if (online) {
        onlineControl(action, false);
        return;
    }
    if (playback || playerOfAction(action) < 0) return;
    const int tank = routeAction(action, keyName.rfind(L"Joy", 0) == 0);
    // The computer holds its own controls: a stray release must not let go of them.
    if (tank < 0 || matchSeats[static_cast<size_t>(tank)].computer) return;
    Replay::Event event = tankEvent(Replay::Event::Kind::Release, tank, action);
    event.keyName = keyName;
    applyInput(event);
}

void GamePlayState::setComputerPlayer(int player, ComputerLevel level) {
    if (player < 0 || player >= static_cast<int>(matchWorld->tanks.size())) return;
    clearComputerPlayer(player);
    // Each computer player draws from a stream of its own, started from the match's seed: a replay decides alike.
    const auto seed =
        static_cast<int32_t>(static_cast<uint32_t>(recording.seed) + 7919u * static_cast<uint32_t>(player + 1));
    computerSeats[static_cast<size_t>(player)].player = std::make_unique<ComputerPlayer>(player, level, seed);
}

void GamePlayState::clearComputerPlayer(int player) {
    if (player < 0 || player >= static_cast<int>(computerSeats.size())) return;
    ComputerSeat& seat = computerSeats[static_cast<size_t>(player)];
    if (!seat.player) return;
    const std::wstring prefix = L"P" + std::to_wstring(player + 1);
    for (int c = 0; c < kControlCount; ++c) {
        if (seat.held.down[static_cast<size_t>(c)])
            matchWorld->applyInput(tankInput(prefix + controlName(c), TankInput::Kind::Release));
    }
    seat.held = HeldControls{};
    seat.player.reset();
}

const ComputerPlayer* GamePlayState::getComputerPlayer(int player) const {
    if (player < 0 || player >= static_cast<int>(computerSeats.size())) return nullptr;
    return computerSeats[static_cast<size_t>(player)].player.get();
}

void GamePlayState::runComputerPlayers() {
    for (size_t i = 0; i < computerSeats.size(); ++i) {
        ComputerSeat& seat = computerSeats[i];
        if (!seat.player) continue;
        const HeldControls wanted = seat.player->decide(*matchWorld);
        const std::wstring prefix = L"P" + std::to_wstring(i + 1);
        // Releases first: letting go of "Forward" would otherwise cancel a fresh "Backward".
        for (int pass = 0; pass < 2; ++pass) {
            const bool pressing = pass == 1;
            for (int c = 0; c < kControlCount; ++c) {
                const auto k = static_cast<size_t>(c);
                if (wanted.down[k] == seat.held.down[k] || wanted.down[k] != pressing) continue;
                computerInputs.push_back(
                    tankInput(prefix + controlName(c), pressing ? TankInput::Kind::Press : TankInput::Kind::Release));
                seat.held.down[k] = pressing;
            }
        }
    }
}

void GamePlayState::joystickAxis(const std::wstring& action, float value, int, int) {
    // Online a stick holds its direction as a key would: the match carries only whether each control is held.
    if (online) {
        onlineControl(action, std::fabs(value) >= 0.5f);
        return;
    }
    if (playback || playerOfAction(action) < 0) return;
    const int tank = routeAction(action, true);
    if (tank < 0) return;
    if (matchSeats[static_cast<size_t>(tank)].computer) {
        // A resting or drifting stick does not take a seat; a firm push does.
        if (std::fabs(value) < 0.5f) return;
        dropIn(tank, true);
    }
    Replay::Event event = tankEvent(Replay::Event::Kind::Axis, tank, action);
    event.value = value;
    applyInput(event);
}

void GamePlayState::handleConsoleKey(const std::wstring& keyName, int modifier) {
    // A modifier key on its own has no name and types nothing: it leaves the keystroke to the letter it comes with.
    if (keyName.empty()) return;
    // One keystroke per update, so a held key does not flood the line.
    if (!screen->consoleKeyAllowed) return;
    screen->consoleKeyAllowed = false;
    if (screen->console.handleKey(keyName, modifier) != DebugConsole::Outcome::Submitted) return;
    const std::wstring applied = applyModifierByName(screen->console.getCommand());
    DEBUG_LOG(L"src/game/GamePlayStateInput.cpp", __LINE__,
              L"GamePlayState: Console " << (applied.empty() ? L"knows no " + screen->console.getCommand()
                                                             : L"applied " + applied));
    if (!applied.empty()) screen->pickupBanner.addLine(applied, game::kWhite);
}

void GamePlayState::mouseButtonPressed(int, const TwoFloats& position) {
    if (controls.isOpen()) {
        controls.mousePressed(position);
        learnBindings();
        return;
    }
    if (paused) resume();
}

void GamePlayState::mouseMoved(const TwoFloats& position) {
    MouseCursor::instance().setPosition(position);
    if (controls.isOpen()) controls.mouseMoved(position);
}

void GamePlayState::learnBindings() {
    if (!controls.takeChanged() || !globalData->keys) return;
    globalData->seats.learnKeyboardLayouts(*globalData->keys);
    if (!playback) keyboardRoutes = globalData->seats.keyboardRoutes(static_cast<int>(matchWorld->tanks.size()));
}

void GamePlayState::focusLost() {
    // The other machines play on: an online match cannot wait for one window.
    if (online) return;
    pause();
}

void GamePlayState::pause(const std::wstring& reason) {
    if (paused) {
        if (!reason.empty() && reason != pauseReason) {
            pauseReason = reason;
            screen->pauseReasonLayout.clear();
        }
        return;
    }
    paused = true;
    pauseReason = reason;
    screen->pauseReasonLayout.clear();
    pausedInterpolation = lastInterpolation;
    if (sounder) sounder->setMusicLevel(kPausedMusicLevel);
    logPauseChange(*this, L"Paused");
}

void GamePlayState::resume() {
    if (!paused) return;
    paused = false;
    pauseReason.clear();
    if (sounder) sounder->setMusicLevel(1.0f);
    logPauseChange(*this, L"Resumed");
    // A seat whose pad went and did not come back is the computer's from now on.
    if (seatLostPad >= 0) {
        const int seat = seatLostPad;
        seatLostPad = -1;
        if (!globalData->seats.seat(seat).padConnected)
            setMatchSeat(seat, true, matchSeats[static_cast<size_t>(seat)].level);
    }
}
