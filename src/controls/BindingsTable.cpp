#include "src/controls/BindingsTable.h"

#include <algorithm>
#include <cwctype>

#include "helper/KeyManager.h"
#include "src/DefaultKeys.h"

const std::array<const wchar_t*, BindingsTable::kControls> BindingsTable::kControlNames = {
    L"Forward", L"Backward", L"Left", L"Right", L"Primary", L"Secondary"};
const std::array<const wchar_t*, BindingsTable::kControls> BindingsTable::kControlLabels = {
    L"FORWARD", L"BACK", L"LEFT", L"RIGHT", L"FIRE", L"MINE"};

namespace {
bool isPadName(const std::wstring& keyName) {
    return keyName.rfind(L"Joy", 0) == 0;
}

/// The player (0..3) of a "P<n>..." action, or -1 for the game's own actions.
int playerOf(const std::wstring& action) {
    if (action.size() < 3 || action[0] != L'P') return -1;
    const int player = action[1] - L'1';
    return player >= 0 && player < BindingsTable::kPlayers ? player : -1;
}

/// "Up" moves with "Forward" and "Down" with "Backward": the same control under two names.
std::wstring controlFamily(const std::wstring& action) {
    std::wstring control = action.substr(2);
    if (control == L"Up") return L"Forward";
    if (control == L"Down") return L"Backward";
    return control;
}

bool sameControl(const std::wstring& a, const std::wstring& b) {
    return playerOf(a) >= 0 && playerOf(a) == playerOf(b) && controlFamily(a) == controlFamily(b);
}

/// What follows "Joy<n>" in a pad input's name ("Button3", "Hat0Up", "TriggerRight").
std::wstring padInput(const std::wstring& keyName) {
    size_t at = 3;
    while (at < keyName.size() && std::iswdigit(keyName[at])) ++at;
    return keyName.substr(at);
}

std::wstring upper(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

/// Keys a player can never take: "Escape" leaves and "p" pauses.
const wchar_t* reservedUse(const std::wstring& keyName) {
    if (keyName == L"Escape") return L"Escape";
    if (keyName == L"p") return L"Pause";
    return nullptr;
}
} // namespace

std::wstring BindingsTable::actionName(int player, int control) {
    return L"P" + std::to_wstring(player + 1) + kControlNames[static_cast<size_t>(control)];
}

std::vector<std::wstring> BindingsTable::keysOf(const std::wstring& action, bool pad) const {
    std::vector<std::wstring> found;
    for (const auto& [keyName, bound] : keys.getBindings()) {
        if (bound == action && isPadName(keyName) == pad) found.push_back(keyName);
    }
    return found;
}

BindingsTable::Change BindingsTable::rebind(const std::wstring& action, const std::wstring& keyName) {
    Change change;
    const int player = playerOf(action);
    if (player < 0 || keyName.empty()) {
        change.outcome = Outcome::Refused;
        return change;
    }
    const bool pad = isPadName(keyName);
    // Any pad pressed here stands for the player's own pad: a pad is named after the seat it plays.
    const std::wstring key = pad ? L"Joy" + std::to_wstring(player) + padInput(keyName) : keyName;
    if (const wchar_t* use = reservedUse(key)) {
        change.outcome = Outcome::Refused;
        change.otherAction = use;
        return change;
    }
    const std::vector<std::wstring> current = keysOf(action, pad);
    const std::wstring previous = current.empty() ? std::wstring() : current.front();
    change.previousKey = previous;
    if (key == previous) return change;

    std::vector<std::wstring> onKey;
    keys.getActions(key, onKey);
    std::vector<std::wstring> others;
    for (const std::wstring& other : onKey) {
        if (playerOf(other) < 0) {
            change.outcome = Outcome::Refused;
            change.otherAction = other;
            return change;
        }
        if (!sameControl(other, action)) others.push_back(other);
    }
    if (!others.empty()) {
        // Named after the control itself, not its older twin ("P3Forward" rather than "P3Up").
        auto named = std::find_if(others.begin(), others.end(), [](const std::wstring& other) {
            const std::wstring control = other.substr(2);
            return control != L"Up" && control != L"Down";
        });
        change.otherAction = named != others.end() ? *named : others.front();
        // Nothing to give the other control in exchange: it would be left without its key.
        if (previous.empty()) {
            change.outcome = Outcome::Refused;
            return change;
        }
    }

    // The action (and its twin sharing the key) leaves its old key; a second key it already had stays.
    std::vector<std::wstring> moving;
    if (previous.empty()) {
        moving.push_back(action);
    } else {
        std::vector<std::wstring> onPrevious;
        keys.getActions(previous, onPrevious);
        for (const std::wstring& mine : onPrevious) {
            if (sameControl(mine, action)) moving.push_back(mine);
        }
    }
    for (const std::wstring& mine : moving) keys.unbind(previous, mine);
    // The action may already hold the key as a second one: it keeps it once.
    for (const std::wstring& mine : onKey) {
        if (sameControl(mine, action)) keys.unbind(key, mine);
    }
    for (const std::wstring& other : others) keys.unbind(key, other);
    for (const std::wstring& mine : moving) keys.bind(mine, key, false);
    for (const std::wstring& other : others) keys.bind(other, previous, false);
    change.outcome = others.empty() ? Outcome::Bound : Outcome::Swapped;
    return change;
}

void BindingsTable::restoreDefaults() {
    keys.clear();
    bindDefaultKeys(keys);
}

bool BindingsTable::save() const {
    return keys.save();
}

std::wstring BindingsTable::keyLabel(const std::wstring& keyName) {
    if (keyName.empty()) return L"—";
    if (isPadName(keyName)) {
        const std::wstring input = padInput(keyName);
        if (input.rfind(L"Button", 0) == 0) return L"BUTTON " + input.substr(6);
        if (input.rfind(L"Hat", 0) == 0) {
            size_t at = 3;
            while (at < input.size() && std::iswdigit(input[at])) ++at;
            return L"HAT " + upper(input.substr(at));
        }
        if (input == L"TriggerLeft") return L"LEFT TRIGGER";
        if (input == L"TriggerRight") return L"RIGHT TRIGGER";
        if (!input.empty() && input.back() == L'2') return L"RIGHT STICK " + upper(input.substr(0, input.size() - 1));
        return L"STICK " + upper(input);
    }
    if (keyName.rfind(L"Cursor", 0) == 0) return upper(keyName.substr(6));
    if (keyName.rfind(L"NumPad", 0) == 0) return L"NUM " + upper(keyName.substr(6));
    return upper(keyName);
}

std::wstring BindingsTable::actionLabel(const std::wstring& action) {
    const int player = playerOf(action);
    if (player < 0) return upper(action);
    const std::wstring control = action.substr(2);
    for (int c = 0; c < kControls; ++c) {
        if (control == kControlNames[static_cast<size_t>(c)])
            return L"PLAYER " + std::to_wstring(player + 1) + L" " + kControlLabels[static_cast<size_t>(c)];
    }
    return L"PLAYER " + std::to_wstring(player + 1) + L" " + upper(control);
}

std::wstring BindingsTable::keyboardSummary(int player) const {
    auto first = [this, player](int control) {
        const std::vector<std::wstring> found = keysOf(actionName(player, control), false);
        return found.empty() ? std::wstring() : found.front();
    };
    // Forward, left, back, right: the order of "W A S D".
    const std::wstring moves[4] = {first(0), first(2), first(1), first(3)};
    const std::wstring fire = first(4);
    const std::wstring mine = first(5);
    if (moves[0].empty() && moves[1].empty() && moves[2].empty() && moves[3].empty() && fire.empty() && mine.empty())
        return {};
    std::wstring text;
    if (moves[0] == L"CursorUp" && moves[1] == L"CursorLeft" && moves[2] == L"CursorDown" &&
        moves[3] == L"CursorRight") {
        text = L"ARROWS";
    } else {
        for (size_t i = 0; i < 4; ++i) text += (i ? L" " : L"") + keyLabel(moves[i]);
    }
    text += L" · " + keyLabel(fire) + L" FIRE · " + keyLabel(mine) + L" MINE";
    return text;
}
