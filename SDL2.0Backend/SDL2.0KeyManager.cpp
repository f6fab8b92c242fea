/*
 * Turns SDL keyboard and joystick events into the text names that the base key manager looks
 * actions up by. A key's name gets the prefix of its strongest held modifier, and joystick
 * buttons, hats and axes are spelled as "Joy" plus the device number and the input. Each
 * getActionsFor method builds one such name and passes it, with the caller's list, to getActions.
 */
#include "SDL2.0Backend/SDL2.0KeyManager.h"

#include <array>

namespace {
struct NamedKey {
    SDL_Keycode code;
    const wchar_t* name;
};

// Keys whose names are not their own character.
const NamedKey kNamedKeys[] = {
    {8, L"Backspace"},
    {9, L"Tab"},
    {13, L"Return"},
    {27, L"Escape"},
    {32, L"Space"},
    {127, L"Delete"},
    {SDLK_F1, L"F1"},
    {SDLK_F2, L"F2"},
    {SDLK_F3, L"F3"},
    {SDLK_F4, L"F4"},
    {SDLK_F5, L"F5"},
    {SDLK_F6, L"F6"},
    {SDLK_F7, L"F7"},
    {SDLK_F8, L"F8"},
    {SDLK_F9, L"F9"},
    {SDLK_F10, L"F10"},
    {SDLK_F11, L"F11"},
    {SDLK_F12, L"F12"},
    {SDLK_F13, L"F13"},
    {SDLK_F14, L"F14"},
    {SDLK_F15, L"F15"},
    {SDLK_PRINTSCREEN, L"PrintScreen"},
    {SDLK_PAUSE, L"Pause"},
    {SDLK_INSERT, L"Insert"},
    {SDLK_HOME, L"Home"},
    {SDLK_PAGEUP, L"PageUp"},
    {SDLK_END, L"End"},
    {SDLK_PAGEDOWN, L"PageDown"},
    {SDLK_RIGHT, L"CursorRight"},
    {SDLK_LEFT, L"CursorLeft"},
    {SDLK_DOWN, L"CursorDown"},
    {SDLK_UP, L"CursorUp"},
    {SDLK_KP_DIVIDE, L"NumPad/"},
    {SDLK_KP_MULTIPLY, L"NumPad*"},
    {SDLK_KP_MINUS, L"NumPad-"},
    {SDLK_KP_PLUS, L"NumPad+"},
    {SDLK_KP_ENTER, L"NumPadEnter"},
    {SDLK_KP_1, L"NumPad1"},
    {SDLK_KP_2, L"NumPad2"},
    {SDLK_KP_3, L"NumPad3"},
    {SDLK_KP_4, L"NumPad4"},
    {SDLK_KP_5, L"NumPad5"},
    {SDLK_KP_6, L"NumPad6"},
    {SDLK_KP_7, L"NumPad7"},
    {SDLK_KP_8, L"NumPad8"},
    {SDLK_KP_9, L"NumPad9"},
    {SDLK_KP_0, L"NumPad0"},
    {SDLK_KP_PERIOD, L"NumPad."},
    {SDLK_KP_EQUALS, L"NumPad="},
    {SDLK_HELP, L"Help"},
    {SDLK_CLEAR, L"Clear"},
};

// Words for axes 0..4 below, at and above the raw value 128.
const std::array<std::array<const wchar_t*, 3>, 5> kAxisWords = {{
    {L"Left", L"Centre", L"Right"},
    {L"Up", L"Centre", L"Down"},
    {L"TriggerLeft", L"TriggerCentre", L"TriggerRight"},
    {L"Left2", L"Centre2", L"Right2"},
    {L"Up2", L"Centre2", L"Down2"},
}};
} // namespace

std::wstring SDL2_0KeyManager::getKeyName(SDL_Keycode code) {
    // Codes in these ranges name themselves as one character: 97 gives "a" and 49 gives "1". Codes
    // outside them, 37 and 65 to 90 among them, go on to the table below.
    if ((code >= 33 && code <= 36) || (code >= 38 && code <= 64) || (code >= 91 && code <= 122))
        return std::wstring(1, static_cast<wchar_t>(code));
    for (const NamedKey& key : kNamedKeys) {
        if (key.code == code) return key.name;
    }
    // A code in neither the ranges nor the table gives an empty name, so getActionsForKey looks up
    // the modifier prefix alone, such as "Shift-".
    return std::wstring();
}

int SDL2_0KeyManager::getModifierCode(Uint16 flags) {
    // The tests run from the highest code down, so when several masks match, the first one
    // decides: flags 0x0101 touch both 0x0300 and 0x0003 and give 3.
    if (flags & 0x0C00) return 4;
    if (flags & 0x0300) return 3;
    if (flags & 0x0003) return 2;
    if (flags & 0x00C0) return 1;
    return 0;
}

std::wstring SDL2_0KeyManager::getModifierPrefix(Uint16 flags) {
    static const wchar_t* const prefixes[] = {L"", L"Ctrl-", L"Shift-", L"Alt-", L"Meta-"};
    // getModifierCode returns only 0 to 4, so the index always falls inside the five prefixes.
    return prefixes[getModifierCode(flags)];
}

std::wstring SDL2_0KeyManager::getButtonName(const SDL_JoyButtonEvent& event) {
    return L"Joy" + std::to_wstring(event.which) + L"Button" + std::to_wstring(event.button);
}

std::wstring SDL2_0KeyManager::getHatName(const SDL_JoyHatEvent& event) {
    std::wstring name = L"Joy" + std::to_wstring(event.which) + L"Hat" + std::to_wstring(event.hat);
    // Up is tested before Down and Left before Right, so at most one word of each pair is added:
    // joystick 0's hat 0 held up and left gives "Joy0Hat0UpLeft", and a centred hat adds no word.
    if (event.value & SDL_HAT_UP)
        name += L"Up";
    else if (event.value & SDL_HAT_DOWN)
        name += L"Down";
    if (event.value & SDL_HAT_LEFT)
        name += L"Left";
    else if (event.value & SDL_HAT_RIGHT)
        name += L"Right";
    return name;
}

std::wstring SDL2_0KeyManager::getAxisName(const SDL_JoyAxisEvent& event) {
    std::wstring name = L"Joy" + std::to_wstring(event.which);
    // An axis numbered 5 or above gets no direction word, leaving only "Joy<n>".
    if (event.axis < kAxisWords.size()) {
        // Raw values below 128 pick the first word, exactly 128 the middle one and anything above
        // it the last: axis 1 of joystick 0 at -2000 gives "Joy0Up".
        int column = event.value < 128 ? 0 : (event.value == 128 ? 1 : 2);
        name += kAxisWords[event.axis][static_cast<size_t>(column)];
    }
    return name;
}

void SDL2_0KeyManager::getActionsForKey(const SDL_Keysym& key, std::vector<std::wstring>& actions) const {
    // Shift held with the a key looks up "Shift-a".
    getActions(getModifierPrefix(key.mod) + getKeyName(key.sym), actions);
}

void SDL2_0KeyManager::getActionsForAxis(const SDL_JoyAxisEvent& event, std::vector<std::wstring>& actions) const {
    getActions(getAxisName(event), actions);
}

void SDL2_0KeyManager::getActionsForButton(const SDL_JoyButtonEvent& event, std::vector<std::wstring>& actions) const {
    getActions(getButtonName(event), actions);
}

void SDL2_0KeyManager::getActionsForHat(const SDL_JoyHatEvent& event, std::vector<std::wstring>& actions) const {
    getActions(getHatName(event), actions);
}
