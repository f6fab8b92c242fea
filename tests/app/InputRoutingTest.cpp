// The real application under Xvfb: keys injected with xdotool and an SDL virtual
// joystick reach the current state through the key manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "SDL2.0Backend/SDL2.0Application.h"
#include "helper/GameState.h"
#include "tests/support/TempFolder.h"
#include "widgets/MouseCursor.h"

namespace {
// One callback as a state received it. Kind names the callback. Modifier holds the modifier code
// for keys and the button number for clicks. Equality compares all four fields, so EXPECT_EQ on
// two vectors also checks their order.
struct Input {
    std::string kind;
    std::wstring action;
    std::wstring name;
    int modifier;
    bool operator==(const Input& o) const {
        return kind == o.kind && action == o.action && name == o.name && modifier == o.modifier;
    }
    // Lets gtest print a mismatch; each wide character is copied into a char.
    friend void PrintTo(const Input& i, std::ostream* out) {
        *out << i.kind << " " << std::string(i.action.begin(), i.action.end()) << " "
             << std::string(i.name.begin(), i.name.end()) << " " << i.modifier;
    }
};
// Filled by both states below and shared by every test; SetUp empties it before each test.
std::vector<Input> inputs;
/// Each stick movement with its value, as the state received it.
std::vector<std::pair<std::wstring, float>> axes;

// Appends each key press, key release, stick movement and mouse click to inputs. A movement is
// stored twice: in inputs with an empty name and modifier 0, and in axes with its value.
struct RecordingState : GameState {
    RecordingState(Application* app, std::shared_ptr<Sounder>) : GameState(app) {}
    void draw(Drawer&, float) override {}
    void keyPressed(const std::wstring& action, const std::wstring& key, int modifier) override {
        inputs.push_back({"press", action, key, modifier});
    }
    void keyReleased(const std::wstring& action, const std::wstring& key, int modifier) override {
        inputs.push_back({"release", action, key, modifier});
    }
    void joystickAxis(const std::wstring& action, float value, int, int) override {
        inputs.push_back({"axis", action, L"", 0});
        axes.emplace_back(action, value);
    }
    void mouseButtonPressed(int button, const TwoFloats&) override { inputs.push_back({"click", L"", L"", button}); }
    std::wstring getName() override { return L"RecordingState"; }
};
// Registered by address in SetUpTestSuite, so it must live as long as the application does.
GameStateCreator<RecordingState> recordingCreator;

/// Leaves for the recording state on "Leave", as a match leaves on "Escape".
struct LeavingState : GameState {
    LeavingState(Application* app, std::shared_ptr<Sounder>) : GameState(app) {}
    void draw(Drawer&, float) override {}
    void keyPressed(const std::wstring& action, const std::wstring& key, int modifier) override {
        inputs.push_back({"left", action, key, modifier});
        // The state changes while the key event is still being dispatched;
        // AnActionThatSwitchesTheStateEndsItsEvent checks what happens to the key's remaining
        // actions.
        if (action == L"Leave") changeState(L"RecordingState");
    }
    std::wstring getName() override { return L"LeavingState"; }
};
GameStateCreator<LeavingState> leavingCreator;

// Every test shares one application, one window and one current state, built once for the suite,
// so bindings a test adds stay in the key manager for the tests after it. The expectations rely on
// the default bindings, such as "w" driving P3Up and P3Forward and Escape driving Escape.
class Routing : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new TempFolder();
        app = new SDL2_0Application();
        // A 640x360 window and no audio output.
        params = new CmdLineParams({L"--window", L"--width", L"640", L"--height", L"360", L"--audio-api", L"none"});
        app->initialise(*params);
        app->addGameStateCreator(L"RecordingState", &recordingCreator, false);
        app->addGameStateCreator(L"LeavingState", &leavingCreator, false);
        app->changeState(L"RecordingState");
        // These frames map the window and start the state before any test searches for the window
        // with xdotool.
        pump(10);
    }
    static void TearDownTestSuite() {
        delete app;
        delete params;
        delete folder;
    }
    void SetUp() override {
        // Drains events a previous test left behind, such as late releases, so they are not
        // counted in this test.
        pump(3);
        inputs.clear();
    }
    // Each runOnce is one frame of the application loop, which delivers pending events to the
    // current state.
    static void pump(int frames) {
        for (int i = 0; i < frames; ++i) app->runOnce();
    }
    static void xdotool(const std::string& args) {
        // Waits for the window titled "Rumblor!", focuses it, then runs args. On failure ASSERT_EQ
        // returns from this helper only, skipping the pump, and the calling test goes on.
        std::string command = "xdotool search --sync --name 'Rumblor!' windowfocus --sync " + args + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        pump(10);
    }

    static TempFolder* folder;
    static SDL2_0Application* app;
    static CmdLineParams* params;
};
TempFolder* Routing::folder = nullptr;
SDL2_0Application* Routing::app = nullptr;
CmdLineParams* Routing::params = nullptr;
} // namespace

TEST_F(Routing, OneKeyDrivesBothOfItsActionsWithThePlainName) {
    // One press and one release. Both actions bound to "w" fire in each, in the same order, with
    // the plain key name and modifier 0.
    xdotool("key w");
    std::vector<Input> expected = {{"press", L"P3Up", L"w", 0},
                                   {"press", L"P3Forward", L"w", 0},
                                   {"release", L"P3Up", L"w", 0},
                                   {"release", L"P3Forward", L"w", 0}};
    EXPECT_EQ(inputs, expected);
}

TEST_F(Routing, ShiftIsLookedUpWithItsPrefixAndPassedAsACode) {
    // The binding carries the "Shift-" prefix, but the press arrives named "a" with modifier 2.
    // Shift's own press is recorded too, so the loop looks for a match anywhere in the list.
    app->getKeyManager().bind(L"Shouted", L"Shift-a", false);
    xdotool("key shift+a");
    bool sawShifted = false;
    for (const Input& i : inputs) sawShifted |= i == Input{"press", L"Shouted", L"a", 2};
    EXPECT_TRUE(sawShifted);
}

TEST_F(Routing, AnUnboundKeyArrivesWithAnEmptyAction) {
    // The state still hears a key that has no binding.
    xdotool("key q");
    std::vector<Input> expected = {{"press", L"", L"q", 0}, {"release", L"", L"q", 0}};
    EXPECT_EQ(inputs, expected);
}

TEST_F(Routing, HoldingAKeyGivesOnePressAndOneRelease) {
    // Auto-repeat sends further presses while the key is down; the expectation allows only the
    // first.
    xdotool("keydown Escape");
    SDL_Delay(700); // long enough for the X server's auto-repeat to start
    pump(10);
    xdotool("keyup Escape");
    std::vector<Input> expected = {{"press", L"Escape", L"Escape", 0}, {"release", L"Escape", L"Escape", 0}};
    EXPECT_EQ(inputs, expected);
}

TEST_F(Routing, VirtualJoystickButtonsHatsAndAxesAreNamed) {
    // A device SDL does not know as a pad keeps the joystick names, numbered by the slot it took.
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 8, 1);
    // The device has 2 axes, 8 buttons and 1 hat; a negative index means SDL refused it.
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr);
    // Lets the application register the new device, then drops whatever the attach itself
    // produced.
    pump(3);
    inputs.clear();
    KeyManager& keys = app->getKeyManager();
    ASSERT_EQ(app->getPads().count(), 1u);
    // A null controller means the device is read as a plain joystick.
    ASSERT_EQ(app->getPads().all()[0].controller, nullptr);
    const std::wstring joy = L"Joy" + std::to_wstring(app->getPads().all()[0].slot);
    // The diagonal is bound under its combined name, built from the slot the device took.
    keys.bind(L"HatUpRight", joy + L"Hat0UpRight", false);

    SDL_JoystickSetVirtualButton(joystick, 7, 1);
    pump(2);
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_UP | SDL_HAT_RIGHT);
    pump(2);
    // The stick is moved away and back so that at least one axis event reaches the state.
    SDL_JoystickSetVirtualAxis(joystick, 1, 1000);
    pump(2);
    SDL_JoystickSetVirtualAxis(joystick, 1, 0);
    pump(2);

    bool restart = false, hat = false, up = false;
    // Each flag is set if any recorded event matches, in whatever order the events came.
    for (const Input& i : inputs) {
        restart |= i.kind == "press" && i.name == joy + L"Button7";
        hat |= i.kind == "release" && i.action == L"HatUpRight" && i.name == joy + L"Hat0UpRight";
        // A stick resting at 0 on axis 1 is "up": with the defaults joystick 0 drives player 1.
        up |= i.kind == "axis" && (joy != L"Joy0" || i.action == L"P1Up");
    }
    EXPECT_TRUE(restart);
    EXPECT_TRUE(hat);
    EXPECT_TRUE(up);
    SDL_JoystickClose(joystick);
    // Detaching removes the pad, so the next test again sees a count of one when it attaches its
    // own.
    SDL_JoystickDetachVirtual(index);
}

TEST_F(Routing, TheDPadSteersLikeTheStickOnJoysticksAndPads) {
    // A plain joystick sends hat events; a pad SDL knows sends d-pad buttons. Both reach the stick's bindings.
    for (const SDL_JoystickType type : {SDL_JOYSTICK_TYPE_UNKNOWN, SDL_JOYSTICK_TYPE_GAMECONTROLLER}) {
        // The tag keeps each pass's bindings apart, since those made in the first pass are still
        // bound in the second.
        const bool pad = type == SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        const std::wstring tag = pad ? L"Pad" : L"Joystick";
        SCOPED_TRACE(std::string(tag.begin(), tag.end()));
        // The pad has the full set of buttons, its d-pad among them.
        const int index = SDL_JoystickAttachVirtual(type, 6, pad ? SDL_CONTROLLER_BUTTON_MAX : 11, pad ? 0 : 1);
        ASSERT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        ASSERT_NE(joystick, nullptr);
        pump(3);
        ASSERT_EQ(app->getPads().count(), 1u);
        const std::wstring joy = L"Joy" + std::to_wstring(app->getPads().all()[0].slot);
        // For example, on slot 0 the first pass binds "JoystickLeft" to "Joy0Left".
        for (const wchar_t* way : {L"Left", L"Right", L"Up", L"Down"}) {
            app->getKeyManager().bind(tag + way, joy + way, false);
        }

        // Each step, and the stick movements it must give: only the axes that changed, centred at 0.
        const float full = 32767.0f / 32768.0f;
        // The expectations give -1.0 for left and up but 32767/32768, about 0.99997, for right and
        // down. This matches a raw range of -32768 to 32767 divided by 32768. In the fourth step
        // only x changes: it goes from full right to 0, while y stays at full. That gives one
        // event, reported under the Left binding.
        const struct {
            Uint8 hat;
            std::vector<std::pair<std::wstring, float>> expected;
        } steps[] = {
            {SDL_HAT_LEFT, {{tag + L"Left", -1.0f}}},
            {SDL_HAT_CENTERED, {{tag + L"Left", 0.0f}}},
            {SDL_HAT_RIGHT | SDL_HAT_DOWN, {{tag + L"Right", full}, {tag + L"Down", full}}},
            {SDL_HAT_DOWN, {{tag + L"Left", 0.0f}}},
            {SDL_HAT_UP, {{tag + L"Up", -1.0f}}},
            {SDL_HAT_CENTERED, {{tag + L"Up", 0.0f}}},
        };
        for (const auto& step : steps) {
            axes.clear();
            // The pad gets the hat's four bits as its four d-pad buttons; the joystick gets the
            // hat value itself.
            if (pad) {
                SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_UP, step.hat & SDL_HAT_UP ? 1 : 0);
                SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                             step.hat & SDL_HAT_DOWN ? 1 : 0);
                SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                             step.hat & SDL_HAT_LEFT ? 1 : 0);
                SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                                             step.hat & SDL_HAT_RIGHT ? 1 : 0);
            } else {
                SDL_JoystickSetVirtualHat(joystick, 0, step.hat);
            }
            pump(2);
            std::vector<std::pair<std::wstring, float>> seen;
            for (const auto& axis : axes) {
                // A prefix test that keeps only this pass's bindings, so axis events for other
                // actions are ignored.
                if (axis.first.rfind(tag, 0) == 0) seen.push_back(axis);
            }
            // A pad's two d-pad buttons arrive one after the other, in any order.
            std::sort(seen.begin(), seen.end());
            auto expected = step.expected;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(seen, expected) << "hat " << static_cast<int>(step.hat);
        }
        SDL_JoystickClose(joystick);
        SDL_JoystickDetachVirtual(index);
        // Lets the removal register before the next pass asserts there is exactly one pad.
        pump(3);
    }
}

TEST_F(Routing, AReleaseEndsWhatThePressStartedWhateverTheModifiersAreNow) {
    // Shift's press comes with an empty action and name and modifier 2. The "w" releases then
    // carry modifier 2 but keep the actions found at press time. Shift's release comes with
    // modifier 0.
    xdotool("keydown w keydown shift keyup w keyup shift");
    std::vector<Input> expected = {
        {"press", L"P3Up", L"w", 0},   {"press", L"P3Forward", L"w", 0},   {"press", L"", L"", 2},
        {"release", L"P3Up", L"w", 2}, {"release", L"P3Forward", L"w", 2}, {"release", L"", L"", 0}};
    EXPECT_EQ(inputs, expected);
}

TEST_F(Routing, LosingTheFocusReleasesHeldKeysOnce) {
    // Alt+Tab with "w" held: another program's window takes the keyboard while Alt is down.
    ASSERT_EQ(std::system("xmessage -name otherProgram -geometry 200x100+0+0 'Other program' & echo $! >"
                          " /tmp/rumblor-routing-other.pid"),
              0);
    pump(10);
    // "w" and Alt are held in the game's window; the list is then cleared so only what the focus
    // change causes is counted.
    xdotool("keydown w keydown alt");
    inputs.clear();
    ASSERT_EQ(std::system("xdotool search --sync --classname '^otherProgram$' windowfocus --sync >/dev/null 2>&1"), 0);
    // Thirty frames 10 ms apart, at least 300 ms in all.
    auto settle = [] {
        for (int i = 0; i < 30; ++i) {
            pump(1);
            SDL_Delay(10); // SDL reports a focus change a little after the X server
        }
    };
    settle();
    // Counts the releases of one action from the "w" key.
    auto releases = [](const wchar_t* action) {
        int n = 0;
        for (const Input& i : inputs) n += i.kind == "release" && i.action == action && i.name == L"w";
        return n;
    };
    EXPECT_EQ(releases(L"P3Up"), 1) << ::testing::PrintToString(inputs);
    EXPECT_EQ(releases(L"P3Forward"), 1);
    // Let go in the other window, then come back: nothing is released a second time.
    ASSERT_EQ(std::system("xdotool keyup w keyup alt >/dev/null 2>&1"), 0);
    // The helper refocuses the game's window, and %1 moves the pointer onto the window it found.
    xdotool("mousemove --window %1 100 100");
    settle();
    EXPECT_EQ(releases(L"P3Up"), 1) << ::testing::PrintToString(inputs);
    EXPECT_EQ(releases(L"P3Forward"), 1);
    // Stops the other program by its saved process id; the exit status is not checked.
    std::system("kill $(cat /tmp/rumblor-routing-other.pid); rm -f /tmp/rumblor-routing-other.pid");
    pump(5);
}

TEST_F(Routing, AnActionThatSwitchesTheStateEndsItsEvent) {
    KeyManager& keys = app->getKeyManager();
    // Binds two actions to one key. The LeavingState switches state on "Leave", before "Quit"
    // would reach it.
    keys.bind(L"Leave", L"x", false);
    keys.bind(L"Quit", L"x", false);
    app->changeState(L"LeavingState");
    pump(3);
    inputs.clear();
    xdotool("key x");
    app->changeState(L"RecordingState");
    // The recording state hears only the release: "Quit" was meant for the state that has gone.
    std::vector<Input> expected = {
        {"left", L"Leave", L"x", 0}, {"release", L"Leave", L"x", 0}, {"release", L"Quit", L"x", 0}};
    EXPECT_EQ(inputs, expected);
}

TEST_F(Routing, TheClickThatFocusesTheWindowReachesTheState) {
    // A second window takes the focus away from the game so that the click below must bring it
    // back.
    SDL_Window* other = SDL_CreateWindow("Other window", 0, 0, 100, 100, SDL_WINDOW_SHOWN);
    ASSERT_NE(other, nullptr) << SDL_GetError();
    ASSERT_EQ(std::system("xdotool search --sync --name '^Other window$' windowfocus --sync >/dev/null 2>&1"), 0);
    // Gives SDL time to report the focus change before the list is cleared.
    for (int i = 0; i < 30; ++i) {
        pump(1);
        SDL_Delay(10);
    }
    inputs.clear();
    // Focus and click arrive together, as when a person clicks into the window.
    ASSERT_EQ(std::system("xdotool search --sync --name 'Rumblor!' windowfocus mousemove --window %1 200 200 "
                          "click 1 >/dev/null 2>&1"),
              0);
    pump(10);
    bool clicked = false;
    // A click stores its button in the modifier field, so 1 is the left button.
    for (const Input& i : inputs) clicked |= i.kind == "click" && i.modifier == 1;
    EXPECT_TRUE(clicked);
    SDL_DestroyWindow(other);
    pump(5);
}

TEST_F(Routing, ANewStateStartsWithTheArrowCursor) {
    // Changing state is expected to reset both of the cursor's flags, even when the new state has
    // the same name.
    MouseCursor::instance().setHand(true);
    MouseCursor::instance().setGrabbing(true);
    app->changeState(L"RecordingState");
    EXPECT_FALSE(MouseCursor::instance().isHand());
    EXPECT_FALSE(MouseCursor::instance().isGrabbing());
}
