// The real application under Xvfb with a "gamecontrollerdb.txt" of its own: a joystick SDL knows
// nothing about, whose GUID the file lists, reads as a pad with the buttons and axes the file gives
// it; the start-up log counts the lines applied. On the options screen a pad plugged in shows in
// the seat it takes, and the seat goes back to the computer when it is pulled out.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SDL2.0Backend/SDL2.0Application.h"
#include "helper/DebugLog.h"
#include "helper/GameState.h"
#include "src/RumblorGlobalData.h"
#include "tests/support/RecordingDrawer.h"
#include "tests/support/TempFolder.h"

namespace {

std::vector<std::wstring> logEntries;
void collect(const std::wstring& entry) {
    logEntries.push_back(entry);
}
bool logged(const std::wstring& text) {
    for (const std::wstring& entry : logEntries)
        if (entry.find(text) != std::wstring::npos) return true;
    return false;
}

struct Heard {
    std::wstring name; ///< a button's name, or empty for an axis
    int axis = -1;
    float value = 0.0f;
};
std::vector<Heard> heard;

struct RecordingState : GameState {
    RecordingState(Application* app, std::shared_ptr<Sounder>) : GameState(app) {}
    void draw(Drawer&, float) override {}
    void keyPressed(const std::wstring&, const std::wstring& key, int) override { heard.push_back({key}); }
    void joystickAxis(const std::wstring&, float value, int, int axis) override { heard.push_back({L"", axis, value}); }
    std::wstring getName() override { return L"RecordingState"; }
};
GameStateCreator<RecordingState> recordingCreator;

/// A joystick with six axes and twelve buttons that SDL has no mapping for (its vendor and product are no one's).
SDL_VirtualJoystickDesc unknownStick() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 6;
    desc.nbuttons = 12;
    desc.nhats = 1;
    desc.vendor_id = 0x1209;
    desc.product_id = 0x7a7a;
    desc.name = "Rumblor Test Stick";
    return desc;
}

/// The GUID SDL gives that joystick, asked of SDL before the application starts it.
std::string guidOfUnknownStick() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return "";
    const SDL_VirtualJoystickDesc desc = unknownStick();
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    char text[33] = {};
    if (index >= 0) SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), text, sizeof text);
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    return text;
}

/// The first of SDL's own mappings, to be replaced by a line of the file.
std::string guidOfABuiltInMapping() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return "";
    char* mapping = SDL_GameControllerMappingForIndex(0);
    const std::string text = mapping ? mapping : "";
    SDL_free(mapping);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    return text.substr(0, text.find(','));
}

class PadMappings : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new TempFolder();
        const std::string stick = guidOfUnknownStick();
        const std::string builtIn = guidOfABuiltInMapping();
        ASSERT_EQ(stick.size(), 32u);
        ASSERT_EQ(builtIn.size(), 32u);
        // One new mapping, one that replaces SDL's own, one for another system and one SDL refuses (a line
        // cut short after its GUID: SDL takes any text as a GUID, but not a mapping without a name).
        TempFolder::write(folder->file("config/Rumblor!/gamecontrollerdb.txt"),
                          "# a comment line\n" + stick +
                              ",Rumblor Mapped Pad,a:b3,b:b2,x:b1,y:b0,start:b7,leftx:a4,lefty:a5,platform:Linux,\r\n" +
                              builtIn + ",Replaced Pad,a:b0,b:b1,platform:Linux,\n" + stick +
                              ",Elsewhere Pad,a:b0,platform:Windows,\n" + stick + "platform:Linux,\n");
        DebugLog::instance().setListener(&collect);
        app = new SDL2_0Application();
        params = new CmdLineParams({L"--window", L"--width", L"640", L"--height", L"360", L"--audio-api", L"none"});
        app->initialise(*params);
        DebugLog::instance().setListener(nullptr);
        app->addGameStateCreator(L"RecordingState", &recordingCreator, false);
        pump(5);
    }
    static void TearDownTestSuite() {
        delete app;
        delete params;
        delete folder;
    }
    static void pump(int frames) {
        for (int i = 0; i < frames; ++i) app->runOnce();
    }

    static TempFolder* folder;
    static SDL2_0Application* app;
    static CmdLineParams* params;
};
TempFolder* PadMappings::folder = nullptr;
SDL2_0Application* PadMappings::app = nullptr;
CmdLineParams* PadMappings::params = nullptr;

} // namespace

TEST_F(PadMappings, TheStartUpLogCountsTheLinesApplied) {
    const std::string file = folder->file("config/Rumblor!/gamecontrollerdb.txt");
    EXPECT_TRUE(logged(L"SDL2.0Application: 2 pad mappings applied from " + std::wstring(file.begin(), file.end()) +
                       L" (1 new, 1 replacing SDL's own or an earlier line; 1 refused, 1 for other systems)"));
}

TEST_F(PadMappings, AJoystickListedInTheFileReadsAsThePadTheFileDescribes) {
    app->changeState(L"RecordingState");
    pump(3);
    const SDL_VirtualJoystickDesc desc = unknownStick();
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);
    pump(3);
    ASSERT_EQ(app->getPads().count(), 1u);
    const SDL2_0Pads::Pad& pad = app->getPads().all()[0];
    EXPECT_NE(pad.controller, nullptr) << "read through the controller interface";
    EXPECT_EQ(pad.name, L"Rumblor Mapped Pad");
    const std::wstring joy = L"Joy" + std::to_wstring(pad.slot);

    // The file makes the stick's button 3 the pad's A ("Button0") and its axis 4 the left stick's x (axis 0).
    heard.clear();
    SDL_JoystickSetVirtualButton(stick, 3, 1);
    pump(2);
    SDL_JoystickSetVirtualButton(stick, 3, 0);
    SDL_JoystickSetVirtualButton(stick, 7, 1);
    pump(2);
    SDL_JoystickSetVirtualButton(stick, 7, 0);
    SDL_JoystickSetVirtualAxis(stick, 4, 30000);
    pump(2);
    std::vector<std::wstring> buttons;
    bool leftStickX = false;
    for (const Heard& h : heard) {
        if (!h.name.empty()) buttons.push_back(h.name);
        leftStickX |= h.axis == 0 && h.value > 0.5f;
    }
    EXPECT_EQ(buttons, (std::vector<std::wstring>{joy + L"Button0", joy + L"Button7"})) << "A, then Start";
    EXPECT_TRUE(leftStickX);
    SDL_JoystickSetVirtualAxis(stick, 4, 0);
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
    pump(3);
    EXPECT_EQ(app->getPads().count(), 0u);
}

TEST_F(PadMappings, OnTheOptionsScreenAPadShowsInTheSeatItTakesUntilItIsPulledOut) {
    app->changeState(L"OptionsScreen");
    pump(3);
    auto data = RumblorGlobalData::from(app->getGlobalData());
    ASSERT_TRUE(data);
    // What the screen draws now: the seats' texts among the rest.
    auto shownTexts = [&] {
        RecordingDrawer drawer;
        app->getCurrentState()->draw(drawer, 0.0f);
        std::vector<std::wstring> texts;
        for (const auto& call : drawer.calls)
            if (call.op == "drawTextWithLayout" || call.op == "drawText") texts.push_back(call.name);
        return texts;
    };
    ASSERT_EQ(data->seats.controllerText(0), L"Computer");

    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 11, 1);
    ASSERT_GE(index, 0) << SDL_GetError();
    pump(3);
    ASSERT_EQ(app->getPads().count(), 1u);
    EXPECT_EQ(app->getPads().all()[0].slot, 0) << "the first seat the computer plays";
    const std::wstring name = app->getPads().all()[0].name;
    EXPECT_EQ(data->seats.controllerText(0), name);
    // The seat panel writes in capitals.
    std::wstring shownName = name;
    for (wchar_t& c : shownName) c = static_cast<wchar_t>(std::towupper(c));
    const std::vector<std::wstring> shown = shownTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), L"PAD 1"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), shownName), shown.end()) << "the screen shows the pad's name";

    SDL_JoystickDetachVirtual(index);
    pump(3);
    EXPECT_EQ(app->getPads().count(), 0u);
    EXPECT_EQ(data->seats.controllerText(0), L"Computer");
    const std::vector<std::wstring> after = shownTexts();
    EXPECT_EQ(std::find(after.begin(), after.end(), shownName), after.end());
    EXPECT_EQ(std::find(after.begin(), after.end(), L"PAD 1"), after.end());
    EXPECT_EQ(std::count_if(after.begin(), after.end(),
                            [](const std::wstring& text) { return text.rfind(L"COMPUTER", 0) == 0; }),
              4)
        << "every seat is the computer's again";
}

TEST_F(PadMappings, AFileThatCannotBeReadGivesTheReasonAndAppliesNothing) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        std::string reason;
    } cases[] = {
        {"empty", [](const std::string& path) { TempFolder::write(path, ""); }, "the file is empty"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directories(path); }, "not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder->file(std::string("unreadable/") + c.what + "/gamecontrollerdb.txt");
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        c.make(path);
        const SDL2_0Pads::MappingsRead read = SDL2_0Pads::addMappings(FilePath(std::wstring(path.begin(), path.end())));
        EXPECT_FALSE(read.readable);
        EXPECT_EQ(read.reason, c.reason);
        EXPECT_EQ(read.added + read.replaced + read.refused + read.otherSystems, 0);
    }
}
