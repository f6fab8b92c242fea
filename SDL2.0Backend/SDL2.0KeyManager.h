#pragma once

#include <SDL.h>

#include "helper/KeyManager.h"

/// Names SDL keyboard and joystick events for the key manager's look-ups.
class SDL2_0KeyManager : public KeyManager {
public:
    using KeyManager::KeyManager;

    /// The name of a key code ("a", "Tab", "CursorUp"), or empty.
    static std::wstring getKeyName(SDL_Keycode keyCode);
    /// 4 Meta, 3 Alt, 2 Shift, 1 Ctrl, 0 none; the first that holds decides.
    static int getModifierCode(Uint16 modifierFlags);
    /// "Meta-", "Alt-", "Shift-", "Ctrl-" or empty, with the same priority.
    static std::wstring getModifierPrefix(Uint16 modifierFlags);
    /// "Joy<n>Button<b>".
    static std::wstring getButtonName(const SDL_JoyButtonEvent& event);
    /// "Joy<n>Hat<h>" plus Up/Down and Left/Right.
    static std::wstring getHatName(const SDL_JoyHatEvent& event);
    /// "Joy<n>" plus the direction word of the axis; raw 128 is the centre.
    static std::wstring getAxisName(const SDL_JoyAxisEvent& event);

    /// Actions for the key with its modifier prefix.
    void getActionsForKey(const SDL_Keysym& key, std::vector<std::wstring>& actions) const;
    void getActionsForAxis(const SDL_JoyAxisEvent& event, std::vector<std::wstring>& actions) const;
    void getActionsForButton(const SDL_JoyButtonEvent& event, std::vector<std::wstring>& actions) const;
    void getActionsForHat(const SDL_JoyHatEvent& event, std::vector<std::wstring>& actions) const;
};
