/*
 * Checks how the SDL application registers state creators by name and switches between states.
 * Each Numbered<N> state appends a line to events when it is built and when it is destroyed. This
 * lets a test compare the exact order of construction and destruction across a switch.
 */
#include <gtest/gtest.h>

#include "SDL2.0Backend/SDL2.0Application.h"
#include "helper/DebugLog.h"
#include "helper/GameState.h"
#include "tests/support/TempFolder.h"

namespace {
std::vector<std::string> events;
std::vector<std::wstring> logged;
void collect(const std::wstring& entry) {
    logged.push_back(entry);
}

template <int N>
struct Numbered : GameState {
    Numbered(Application* app, std::shared_ptr<Sounder>) : GameState(app) {
        events.push_back("made " + std::to_string(N));
    }
    ~Numbered() override { events.push_back("gone " + std::to_string(N)); }
    void draw(Drawer&, float) override {}
    std::wstring getName() override { return L"Numbered" + std::to_wstring(N); }
};

// Creators live at namespace scope so they outlast each application. The third argument of
// addGameStateCreator marks the one reached through the start-state alias.
GameStateCreator<Numbered<1>> first;
GameStateCreator<Numbered<2>> second;
} // namespace

TEST(StateSwitch, TheOldStateGoesBeforeTheNewOneAndTheStartStateIsFoundByAlias) {
    TempFolder folder;
    events.clear();
    SDL2_0Application app;
    app.addGameStateCreator(L"One", &first, false);
    app.addGameStateCreator(L"Two", &second, true);
    app.addGameStateCreator(L"One", &second, false); // a name keeps its first creator

    app.changeState(L"One");
    EXPECT_EQ(app.getCurrentState()->getName(), L"Numbered1");
    // The alias resolves to the creator registered with true. The events show state 1 destroyed
    // before state 2 is built.
    app.changeState(L"-start state-");
    EXPECT_EQ(app.getCurrentState()->getName(), L"Numbered2");
    EXPECT_EQ(events, (std::vector<std::string>{"made 1", "gone 1", "made 2"}));
}

TEST(StateSwitch, AnUnknownNameIsLoggedAndTheCurrentStateStays) {
    TempFolder folder;
    SDL2_0Application app;
    app.addGameStateCreator(L"One", &first, true);
    app.changeState(L"One");
    logged.clear();
    DebugLog::instance().setListener(&collect);
    app.changeState(L"Nowhere");
    DebugLog::instance().setListener(nullptr);
    EXPECT_EQ(app.getCurrentState()->getName(), L"Numbered1");
    ASSERT_EQ(logged.size(), 1u);
    // rfind from position 0 checks that the single entry begins with this message; the entry also
    // carries a source location, checked next.
    EXPECT_EQ(logged[0].rfind(L"SDL2_0Application: Could not find a GameStateCreator for Nowhere\n", 0), 0u);
    EXPECT_NE(logged[0].find(L"line:565)"), std::wstring::npos);
}
