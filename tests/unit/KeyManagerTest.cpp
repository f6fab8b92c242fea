/*
 * Checks the key-binding store and the SDL 2.0 naming helpers. A KeyManager over a config path
 * either starts from defaults when the file is absent or loads the file's bindings, and
 * bindDefaultKeys then adds defaults around what is already there. The file is read back only
 * after the manager's scope ends, so the bindings are on disk by then. The SDL tests call static
 * helpers that turn keycodes, modifier masks and joystick button, hat and axis events into the
 * names the bindings use.
 */
#include <gtest/gtest.h>

#include "src/DefaultKeys.h"
#include "SDL2.0Backend/SDL2.0KeyManager.h"
#include "tests/support/TempFolder.h"

namespace {
// Wraps the out-parameter form of getActions so tests can compare a whole vector; a name with no
// binding yields an empty vector.
std::vector<std::wstring> actionsFor(const KeyManager& keys, const std::wstring& name) {
    std::vector<std::wstring> actions;
    keys.getActions(name, actions);
    return actions;
}
} // namespace

// Seen with the check below, the file holds one line per binding, 55 in all, in byte order of key
// name and, within a key, in binding order.
TEST(KeyManager, FirstRunWritesAllDefaultsSortedByKeyNameInBindingOrder) {
    TempFolder folder;
    FilePath path(folder.wfile("keyconfig.txt"));
    {
        // Scoped so the manager is gone before the file is read back.
        KeyManager keys(path);
        EXPECT_TRUE(keys.isCreatedFromDefaults());
        bindDefaultKeys(keys);
        EXPECT_EQ(keys.getBindings().size(), 55u);
        // "w" is the first default of two actions, and they come back in the order they were
        // bound.
        EXPECT_EQ(actionsFor(keys, L"w"), (std::vector<std::wstring>{L"P3Up", L"P3Forward"}));
        EXPECT_EQ(actionsFor(keys, L"nothing"), std::vector<std::wstring>{});
    }
    std::string text = TempFolder::read(folder.file("keyconfig.txt"));
    // The file must begin with the UTF-8 byte order mark; rfind with start 0 tests only for a
    // prefix.
    ASSERT_EQ(text.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 55);
    EXPECT_LT(text.find("P4Up CursorUp\n"), text.find("P4Forward CursorUp\n"));
    // Lines are "Action Key", sorted by key: "Escape" sorts before "Joy0Up", so the Escape line
    // comes first.
    EXPECT_LT(text.find("Escape Escape\n"), text.find("P1Up Joy0Up\n")); // "Escape" < "Joy0Up"
    // Byte order puts every upper-case letter before every lower-case one, so "Tab" comes before
    // "a".
    EXPECT_LT(text.find(" Tab\n"), text.find(" a\n"));                   // upper case before lower case
}

// Only actions absent from the file get a default, and then only their first one; keys already in
// the file keep their bindings.
TEST(KeyManager, AFileKeepsItsBindingsAndMissingActionsGetOnlyTheirFirstDefault) {
    TempFolder folder;
    // Two full lines plus a last line with one word and no newline.
    TempFolder::write(folder.file("keyconfig.txt"), "\xEF\xBB\xBFP1Up Joy0Up\nConsole Tab\nLoneName");
    KeyManager keys(FilePath(folder.wfile("keyconfig.txt")));
    EXPECT_FALSE(keys.isCreatedFromDefaults());
    bindDefaultKeys(keys);
    EXPECT_EQ(actionsFor(keys, L"Joy0Up"), std::vector<std::wstring>{L"P1Up"});
    EXPECT_EQ(actionsFor(keys, L"w"), (std::vector<std::wstring>{L"P3Up", L"P3Forward"}));
    // P3Up was already given "w", its first default, so Joy2Up is not added as well.
    EXPECT_EQ(actionsFor(keys, L"Joy2Up"), std::vector<std::wstring>{}) << "P3Up was bound by its first default";
    EXPECT_EQ(actionsFor(keys, L"Joy0Button7"), std::vector<std::wstring>{}) << "Restart has \"r\" already";
    EXPECT_EQ(actionsFor(keys, L"Tab"), std::vector<std::wstring>{L"Console"});
    // A line with one word binds that word as both action and key.
    EXPECT_EQ(actionsFor(keys, L"LoneName"), std::vector<std::wstring>{L"LoneName"});
}

// Printable codes named by their own character come back as that character; '%', 'A' and Caps Lock
// come back empty, and keypad keys take the "NumPad" prefix.
TEST(SDL2_0KeyManager, NamesKeysAndModifiers) {
    const std::pair<SDL_Keycode, const wchar_t*> names[] = {
        {SDLK_a, L"a"},
        {SDLK_0, L"0"},
        {SDLK_LEFTBRACKET, L"["},
        {'!', L"!"},
        {'%', L""},
        {'A', L""},
        {SDLK_TAB, L"Tab"},
        {SDLK_ESCAPE, L"Escape"},
        {SDLK_UP, L"CursorUp"},
        {SDLK_KP_7, L"NumPad7"},
        {SDLK_KP_0, L"NumPad0"},
        {SDLK_F15, L"F15"},
        {SDLK_KP_PERIOD, L"NumPad."},
        {SDLK_CAPSLOCK, L""},
    };
    // The keycode is streamed into the failure message so a failing row can be told apart.
    for (const auto& [code, name] : names) EXPECT_EQ(SDL2_0KeyManager::getKeyName(code), name) << code;

    // The code ranks one modifier above another: Shift gives 2 and still 2 with Ctrl held, Alt
    // with Shift gives 3, GUI with Alt gives 4, and lock keys alone give 0.
    EXPECT_EQ(SDL2_0KeyManager::getModifierCode(KMOD_LSHIFT), 2);
    EXPECT_EQ(SDL2_0KeyManager::getModifierCode(KMOD_LSHIFT | KMOD_RCTRL), 2);
    EXPECT_EQ(SDL2_0KeyManager::getModifierCode(KMOD_LALT | KMOD_LSHIFT), 3);
    EXPECT_EQ(SDL2_0KeyManager::getModifierCode(KMOD_RGUI | KMOD_LALT), 4);
    EXPECT_EQ(SDL2_0KeyManager::getModifierCode(KMOD_NUM | KMOD_CAPS), 0);
    EXPECT_EQ(SDL2_0KeyManager::getModifierPrefix(KMOD_RCTRL), L"Ctrl-");
    // With Shift and Ctrl both held the prefix follows Shift, matching the code ranking above.
    EXPECT_EQ(SDL2_0KeyManager::getModifierPrefix(KMOD_LSHIFT | KMOD_LCTRL), L"Shift-");
}

// Buttons are named "Joy" + device index + "Button" + button number, e.g. device 0 button 7 gives
// "Joy0Button7".
TEST(SDL2_0KeyManager, NamesJoystickButtonsHatsAndAxes) {
    SDL_JoyButtonEvent button{};
    button.which = 0;
    button.button = 7;
    EXPECT_EQ(SDL2_0KeyManager::getButtonName(button), L"Joy0Button7");

    SDL_JoyHatEvent hat{};
    hat.which = 1;
    hat.value = SDL_HAT_UP | SDL_HAT_RIGHT;
    // Directions are appended after the hat name, Up before Right; a centred hat gets no suffix.
    EXPECT_EQ(SDL2_0KeyManager::getHatName(hat), L"Joy1Hat0UpRight");
    hat.value = SDL_HAT_CENTERED;
    EXPECT_EQ(SDL2_0KeyManager::getHatName(hat), L"Joy1Hat0");

    // Axis 1 splits between 128 ("Centre") and 129 ("Down"); axis 2 maps its extremes to the
    // triggers, axes 3 and 4 give names ending in "2", and axis 5 gives the bare device name.
    const struct {
        Uint8 axis;
        Sint16 value;
        const wchar_t* name;
    } axes[] = {{0, 0, L"Joy0Left"},
                {1, 0, L"Joy0Up"},
                {1, 128, L"Joy0Centre"},
                {1, 129, L"Joy0Down"},
                {2, 32767, L"Joy0TriggerRight"},
                {2, -32768, L"Joy0TriggerLeft"},
                {3, 128, L"Joy0Centre2"},
                {4, 200, L"Joy0Down2"},
                {5, 200, L"Joy0"}};
    for (const auto& a : axes) {
        SDL_JoyAxisEvent event{};
        event.axis = a.axis;
        event.value = a.value;
        EXPECT_EQ(SDL2_0KeyManager::getAxisName(event), a.name);
    }
}
