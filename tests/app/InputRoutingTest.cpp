// The real application under Xvfb: keys injected with xdotool and an SDL virtual
// joystick reach the current state through the key manager.
#include <gtest/gtest.h>

#include <cstdlib>

#include "SDL2.0Backend/SDL2.0Application.h"
#include "helper/GameState.h"
#include "tests/support/TempFolder.h"

namespace {
struct Input {
    std::string kind;
    std::wstring action;
    std::wstring name;
    int modifier;
    bool operator==(const Input& o) const {
        return kind == o.kind && action == o.action && name == o.name && modifier == o.modifier;
    }
};
std::vector<Input> inputs;

struct RecordingState : GameState {
    RecordingState(Application* app, std::shared_ptr<Sounder>) : GameState(app) {}
    void draw(Drawer&, float) override {}
    void keyPressed(const std::wstring& action, const std::wstring& key, int modifier) override {
        inputs.push_back({"press", action, key, modifier});
    }
    void keyReleased(const std::wstring& action, const std::wstring& key, int modifier) override {
        inputs.push_back({"release", action, key, modifier});
    }
    void joystickAxis(const std::wstring& action, float, int, int) override {
        inputs.push_back({"axis", action, L"", 0});
    }
    std::wstring getName() override { return L"RecordingState"; }
};
GameStateCreator<RecordingState> recordingCreator;

class Routing : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new TempFolder();
        app = new SDL2_0Application();
        params = new CmdLineParams({L"--window", L"--width", L"640", L"--height", L"360", L"--audio-api", L"none"});
        app->initialise(*params);
        app->addGameStateCreator(L"RecordingState", &recordingCreator, false);
        app->changeState(L"RecordingState");
        pump(10);
    }
    static void TearDownTestSuite() {
        delete app;
        delete params;
        delete folder;
    }
    void SetUp() override {
        pump(3);
        inputs.clear();
    }
    static void pump(int frames) {
        for (int i = 0; i < frames; ++i) app->runOnce();
    }
    static void xdotool(const std::string& args) {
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
    xdotool("key w");
    std::vector<Input> expected = {{"press", L"P3Up", L"w", 0},
                                   {"press", L"P3Forward", L"w", 0},
                                   {"release", L"P3Up", L"w", 0},
                                   {"release", L"P3Forward", L"w", 0}};
    EXPECT_EQ(inputs, expected);
}

TEST_F(Routing, ShiftIsLookedUpWithItsPrefixAndPassedAsACode) {
    app->getKeyManager().bind(L"Shouted", L"Shift-a", false);
    xdotool("key shift+a");
    bool sawShifted = false;
    for (const Input& i : inputs) sawShifted |= i == Input{"press", L"Shouted", L"a", 2};
    EXPECT_TRUE(sawShifted);
}

TEST_F(Routing, AnUnboundKeyArrivesWithAnEmptyAction) {
    xdotool("key q");
    std::vector<Input> expected = {{"press", L"", L"q", 0}, {"release", L"", L"q", 0}};
    EXPECT_EQ(inputs, expected);
}

TEST_F(Routing, HoldingAKeyGivesOnePressAndOneRelease) {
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
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr);
    pump(3);
    inputs.clear();
    KeyManager& keys = app->getKeyManager();
    ASSERT_EQ(app->getPads().count(), 1u);
    ASSERT_EQ(app->getPads().all()[0].controller, nullptr);
    const std::wstring joy = L"Joy" + std::to_wstring(app->getPads().all()[0].slot);
    keys.bind(L"HatUpRight", joy + L"Hat0UpRight", false);

    SDL_JoystickSetVirtualButton(joystick, 7, 1);
    pump(2);
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_UP | SDL_HAT_RIGHT);
    pump(2);
    SDL_JoystickSetVirtualAxis(joystick, 1, 1000);
    pump(2);
    SDL_JoystickSetVirtualAxis(joystick, 1, 0);
    pump(2);

    bool restart = false, hat = false, up = false;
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
    SDL_JoystickDetachVirtual(index);
}
