#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"
#include "src/ai/ComputerPlayer.h"
#include "sound/GenericFileSounder.h"

namespace {
/// How loud the music plays while a match is paused.
constexpr float kPausedMusicLevel = 0.25f;
} // namespace

bool GamePlayState::isPauseKey(const std::wstring& action, const std::wstring& keyName) {
    // "p" while it is bound to nothing else, a "Pause" binding, or a pad's start button (bound to "Restart").
    if (action == L"Pause" || (action.empty() && keyName == L"p")) return true;
    return action == L"Restart" && keyName.rfind(L"Joy", 0) == 0;
}

Tank* GamePlayState::tankForAction(const std::wstring& action) {
    if (action.size() < 2) return nullptr;
    // "P3Forward": the second character names the player.
    const int index = action[1] - L'1';
    if (index < 0 || index > 3 || index >= static_cast<int>(tanks.size())) return nullptr;
    return tanks[static_cast<size_t>(index)].get();
}

void GamePlayState::keyPressed(const std::wstring& action, const std::wstring& keyName, int modifier) {
    // One press may carry several actions: the key that paused or resumed does nothing more until released.
    if (!latchedKey.empty() && keyName == latchedKey) return;
    if (paused) {
        resume();
        latchedKey = keyName;
        return;
    }
    if (isPauseKey(action, keyName) && !gameOver) {
        pause();
        latchedKey = keyName;
        return;
    }
    if (action == L"Escape" && !console.isOpen()) {
        changeState(L"OptionsScreen");
        return;
    }
    if (gameOver && action == L"Restart") {
        changeState(L"GamePlayState");
        return;
    }
    if (console.isOpen()) {
        handleConsoleKey(keyName, modifier);
        return;
    }
    if (action == L"Console") {
        console.open();
        return;
    }
    routeTankAction(action, true);
}

void GamePlayState::keyReleased(const std::wstring& action, const std::wstring& keyName, int) {
    if (keyName == latchedKey) latchedKey.clear();
    // Releases still reach the tanks while paused, so no key stays held down through the pause.
    routeTankAction(action, false);
}

void GamePlayState::routeTankAction(const std::wstring& action, bool pressed) {
    Tank* tank = tankForAction(action);
    if (!tank) return;
    if (pressed) {
        tank->keyDown(action.substr(2));
    } else {
        tank->keyUp(action.substr(2));
    }
}

void GamePlayState::setComputerPlayer(int player, ComputerLevel level) {
    if (player < 0 || player >= static_cast<int>(tanks.size())) return;
    clearComputerPlayer(player);
    computerSeats[static_cast<size_t>(player)].player = std::make_unique<ComputerPlayer>(player, level);
}

void GamePlayState::clearComputerPlayer(int player) {
    if (player < 0 || player >= static_cast<int>(computerSeats.size())) return;
    ComputerSeat& seat = computerSeats[static_cast<size_t>(player)];
    if (!seat.player) return;
    const std::wstring prefix = L"P" + std::to_wstring(player + 1);
    for (int c = 0; c < kControlCount; ++c) {
        if (seat.held.down[static_cast<size_t>(c)]) routeTankAction(prefix + controlName(c), false);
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
        const HeldControls wanted = seat.player->decide(*this);
        const std::wstring prefix = L"P" + std::to_wstring(i + 1);
        // Releases first: letting go of "Forward" would otherwise cancel a fresh "Backward".
        for (int pass = 0; pass < 2; ++pass) {
            const bool pressing = pass == 1;
            for (int c = 0; c < kControlCount; ++c) {
                const auto k = static_cast<size_t>(c);
                if (wanted.down[k] == seat.held.down[k] || wanted.down[k] != pressing) continue;
                routeTankAction(prefix + controlName(c), pressing);
                seat.held.down[k] = pressing;
            }
        }
    }
}

void GamePlayState::joystickAxis(const std::wstring& action, float value, int, int) {
    if (Tank* tank = tankForAction(action)) tank->axis(action.substr(2), value);
}

void GamePlayState::handleConsoleKey(const std::wstring& keyName, int modifier) {
    // A modifier key on its own has no name and types nothing: it leaves the keystroke to the letter it comes with.
    if (keyName.empty()) return;
    // One keystroke per update, so a held key does not flood the line.
    if (!consoleKeyAllowed) return;
    consoleKeyAllowed = false;
    if (console.handleKey(keyName, modifier) != DebugConsole::Outcome::Submitted) return;
    const std::wstring applied = applyModifierByName(console.getCommand());
    if (!applied.empty()) pickupBanner.addLine(applied, game::kWhite);
}

void GamePlayState::mouseButtonPressed(int, const TwoFloats&) {
    if (paused) resume();
}

void GamePlayState::focusLost() {
    pause();
}

void GamePlayState::pause(const std::wstring& reason) {
    if (paused) {
        if (!reason.empty() && reason != pauseReason) {
            pauseReason = reason;
            pauseReasonLayout.clear();
        }
        return;
    }
    paused = true;
    pauseReason = reason;
    pauseReasonLayout.clear();
    pausedInterpolation = lastInterpolation;
    if (sounder) sounder->setMusicLevel(kPausedMusicLevel);
}

void GamePlayState::resume() {
    if (!paused) return;
    paused = false;
    pauseReason.clear();
    if (sounder) sounder->setMusicLevel(1.0f);
}
