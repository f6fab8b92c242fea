/*
 * Binds every player action, named "P<n>" plus the action, to either joystick or keyboard names,
 * pairing the lists by index. Players 1 and 2 get joysticks 0 and 1 only. Players 3 and 4 get a
 * keyboard set first and then joysticks 2 and 3. Escape, Restart and Console come last.
 */
#include "src/DefaultKeys.h"

#include <array>
#include <string>

#include "helper/KeyManager.h"

namespace {
// Player actions, in the order their defaults are bound.
const std::array<const wchar_t*, 8> kPlayerActions = {L"Up",      L"Left",     L"Right",   L"Down",
                                                      L"Forward", L"Backward", L"Primary", L"Secondary"};

// Joystick names per action; "Joy<n>" goes in front.
const std::array<const wchar_t*, 8> kJoystickKeys = {L"Up",           L"Left",        L"Right",   L"Down",
                                                     L"TriggerRight", L"TriggerLeft", L"Button0", L"Button1"};

// Players 3 and 4 share the keyboard; their keys are bound before their joysticks.
const std::array<const wchar_t*, 8> kPlayer3Keys = {L"w", L"a", L"d", L"s", L"w", L"s", L"c", L"v"};
// Forward and Backward reuse the Up and Down keys, so each of those keys drives two actions.
const std::array<const wchar_t*, 8> kPlayer4Keys = {L"CursorUp", L"CursorLeft", L"CursorRight", L"CursorDown",
                                                    L"CursorUp", L"CursorDown", L"NumPad7",     L"NumPad8"};

void bindJoystick(KeyManager& keys, int player) {
    // Players are counted from 0: player 2 gives prefix "P3" and joystick "Joy2".
    std::wstring prefix = L"P" + std::to_wstring(player + 1);
    std::wstring joystick = L"Joy" + std::to_wstring(player);
    // kJoystickKeys must list its entries in kPlayerActions' order, since they are paired by
    // index.
    for (size_t i = 0; i < kPlayerActions.size(); ++i)
        keys.bind(prefix + kPlayerActions[i], joystick + kJoystickKeys[i], true);
}

void bindKeyboard(KeyManager& keys, int player, const std::array<const wchar_t*, 8>& names) {
    std::wstring prefix = L"P" + std::to_wstring(player + 1);
    for (size_t i = 0; i < kPlayerActions.size(); ++i) keys.bind(prefix + kPlayerActions[i], names[i], true);
}
} // namespace

void bindDefaultKeys(KeyManager& keys) {
    bindJoystick(keys, 0);
    bindJoystick(keys, 1);
    bindKeyboard(keys, 2, kPlayer3Keys);
    bindJoystick(keys, 2);
    bindKeyboard(keys, 3, kPlayer4Keys);
    bindJoystick(keys, 3);
    keys.bind(L"Escape", L"Escape", true);
    keys.bind(L"Restart", L"r", true);
    // Restart answers to r and to Button7 on each of the four joysticks.
    for (int joystick = 0; joystick < 4; ++joystick)
        keys.bind(L"Restart", L"Joy" + std::to_wstring(joystick) + L"Button7", true);
    keys.bind(L"Console", L"Tab", true);
}
