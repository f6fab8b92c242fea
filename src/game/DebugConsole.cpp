/*
 * Edits the console line one key at a time. Backspace never removes the leading prompt; Return and
 * Escape close the console with distinct outcomes. Every other key name is appended, with its
 * first character's case set by whether Shift is held.
 */
#include "src/game/DebugConsole.h"

#include <cwctype>

namespace {
constexpr int kShiftModifier = 2;
}

DebugConsole::Outcome DebugConsole::handleKey(const std::wstring& keyName, int modifier) {
    if (keyName == L"Backspace") {
        // The prompt itself cannot be deleted.
        if (text.size() > 1) text.pop_back();
    } else if (keyName == L"Return") {
        isOpenFlag = false;
        return Outcome::Submitted;
    } else if (keyName == L"Escape") {
        isOpenFlag = false;
        return Outcome::Closed;
    } else if (keyName.empty()) {
        return Outcome::Edited;
    } else if (keyName == L"Space") {
        text += L" ";
    } else if (modifier == kShiftModifier) {
        // Letter keys are named in lower case whatever the modifiers; Shift makes them capitals.
        std::wstring typed = keyName == L"1" ? std::wstring(L"!") : keyName;
        typed[0] = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(typed[0])));
        text += typed;
    } else {
        std::wstring typed = keyName;
        typed[0] = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(typed[0])));
        text += typed;
    }
    return Outcome::Edited;
}
