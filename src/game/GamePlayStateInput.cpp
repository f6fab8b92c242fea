#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"

Tank* GamePlayState::tankForAction(const std::wstring& action) {
    if (action.size() < 2) return nullptr;
    // "P3Forward": the second character names the player.
    const int index = action[1] - L'1';
    if (index < 0 || index > 3 || index >= static_cast<int>(tanks.size())) return nullptr;
    return tanks[static_cast<size_t>(index)].get();
}

void GamePlayState::keyPressed(const std::wstring& action, const std::wstring& keyName, int modifier) {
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
    if (Tank* tank = tankForAction(action)) tank->keyDown(action.substr(2));
}

void GamePlayState::keyReleased(const std::wstring& action, const std::wstring&, int) {
    if (Tank* tank = tankForAction(action)) tank->keyUp(action.substr(2));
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
