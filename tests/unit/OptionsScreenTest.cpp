/*
 * Drives OptionsScreen the way a player would, through mouse moves, presses, releases and key
 * presses, and then checks what it writes into the shared RumblorGlobalData, what RecordingDrawer
 * saw it draw, and what lands in the options and key files inside a TempFolder. The fixture fixes
 * the month through Snowfall's month source and registers the atlas picture sizes that the
 * screen's layout reads. Most tests draw once before they click, so that the widgets have their
 * positions. TearDown puts the month source and the MouseCursor singleton back, because both
 * outlive a single test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "helper/KeyManager.h"
#include "src/DefaultKeys.h"
#include "src/RumblorGlobalData.h"
#include "src/effects/Snowfall.h"
#include "src/game/GameConstants.h"
#include "src/options/OptionsScreen.h"
#include "tests/support/FakeApplication.h"
#include "sound/GenericFileSounder.h"
#include "tests/support/RecordingDrawer.h"
#include "tests/support/SyntheticSoundLoader.h"
#include "tests/support/TempFolder.h"
#include "widgets/HorizontalSlider.h"
#include "widgets/MouseCursor.h"
#include "widgets/RadioButtons.h"

namespace {
int june() {
    return 6;
}
int december() {
    return 12;
}

// The data is shared between the test and FakeApplication, so whatever the screen sets is read
// straight back from `data`.
struct OptionsScreenTest : ::testing::Test {
    TempFolder settingsFolder; // the screen keeps its options there
    std::shared_ptr<RumblorGlobalData> data = std::make_shared<RumblorGlobalData>();
    FakeApplication app{data};
    RecordingDrawer drawer;

    // June is the default here, so the snow slider and flakes stay out of every test except the
    // December one, which sets its own month.
    void SetUp() override {
        Snowfall::setMonthSource(&june);
        // The options atlas's picture sizes, as the loading screen would have registered them.
        drawer.images[L"OptionsRadioUp"] = ImageInfo{44, 44};
        drawer.images[L"OptionsRadioDown"] = ImageInfo{44, 44};
        drawer.images[L"OptionsHoriSliderTick"] = ImageInfo{30, 30};
        drawer.images[L"OptionsRumblor"] = ImageInfo{265, 81};
    }
    // MouseCursor is a process-wide singleton, and a drag or hover left on in one test would
    // otherwise still show in the next.
    void TearDown() override {
        Snowfall::setMonthSource(nullptr);
        MouseCursor::instance().setHand(false);
        MouseCursor::instance().setGrabbing(false);
    }
    // The move comes first so that the screen sees the pointer over the widget before the press,
    // just as a real mouse would deliver it.
    static void click(OptionsScreen& screen, TwoFloats at) {
        screen.mouseMoved(at);
        screen.mouseButtonPressed(1, at);
        screen.mouseButtonReleased(1, at);
    }
    /// Positions at which a radio group's pictures were drawn with the "down" look.
    std::vector<float> selectedRows() const {
        // The positions are gathered in draw order, so the expected vector has to list the groups
        // in the order the screen draws them.
        std::vector<float> ys;
        for (const auto& call : drawer.calls)
            if (call.name == L"OptionsRadioDown") ys.push_back(call.position.y);
        return ys;
    }
};
} // namespace

TEST_F(OptionsScreenTest, ShowsTheDefaultSettingsSelected) {
    OptionsScreen screen(&app, nullptr);
    screen.draw(drawer, 0.0f);
    EXPECT_EQ(screen.getGeneratorButtons()->getSelected(), 1);
    EXPECT_EQ(screen.getMaxPickupsButtons()->getSelected(), 1);
    EXPECT_EQ(screen.getPlayersButtons()->getSelected(), 2);
    EXPECT_EQ(screen.getMusicButtons()->getSelected(), 1);
    EXPECT_EQ(screen.getEffectsButtons()->getSelected(), 1);
    // Generator row 1, max pickups row 1, players row 2, music row 1, effects row 1.
    std::vector<float> expected{128 + 44, 372 + 44, 128 + 88, 320 + 44, 320 + 44};
    // Each button is 44 high, so a selected row sits at its group's top plus 44 times its index:
    // generator at 128 + 44 for row 1, players at 128 + 88 for row 2.
    EXPECT_EQ(selectedRows(), expected);
    for (const wchar_t* panel :
         {L"OptionsTitle", L"OptionsSlidersBack", L"OptionsPickupGenBack", L"OptionsMaxPickupsBack",
          L"OptionsNumPlayersBack", L"OptionsMusicBack", L"OptionsEffectsBack"})
        EXPECT_EQ(drawer.count("drawImage", panel), 1) << panel;
    // The cursor comes last so nothing covers it.
    EXPECT_EQ(drawer.calls.back().name, L"guiDefaultCursor");
}

TEST_F(OptionsScreenTest, RadioGroupsWriteTheSettings) {
    OptionsScreen screen(&app, nullptr);
    screen.draw(drawer, 0.0f);
    click(screen, {830, 140}); // two players
    EXPECT_EQ(data->numPlayers, 2);
    click(screen, {830, 128 + 88 + 20}); // the third button
    EXPECT_EQ(data->numPlayers, 4);
    // This lands 5 past 128 + 132, which is the top of row 3 in a group that starts at 128 with 44
    // per row.
    click(screen, {420, 128 + 132 + 5});
    EXPECT_EQ(data->pickupGeneratorName, L"MADGenerator");
    click(screen, {420, 130});
    EXPECT_EQ(data->pickupGeneratorName, L"NullGenerator");
    // One pixel above 372 + 176, so still inside row 3 of the max-pickups group, whose top is 372.
    click(screen, {420, 372 + 176 - 1});
    EXPECT_EQ(data->maxPickups, 4);
    click(screen, {830, 330}); // music: the first button is "off"
    EXPECT_FALSE(data->musicOn);
    click(screen, {830, 370});
    EXPECT_TRUE(data->musicOn);
}

TEST_F(OptionsScreenTest, TheFirstMusicButtonStopsTheMusicAtOnce) {
    auto mixer = std::make_shared<GenericFileSounder>(false);
    mixer->addSound(std::make_shared<SyntheticSoundLoader>(L"Music", 1000));
    mixer->playMusic(L"Music");
    ASSERT_TRUE(mixer->isMusicPlaying());
    OptionsScreen screen(&app, mixer);
    screen.draw(drawer, 0.0f);
    // Choosing the option that is already selected must leave the music running. Only the change
    // to "off" stops it.
    click(screen, {830, 370}); // "on" again: nothing changes
    EXPECT_TRUE(mixer->isMusicPlaying());
    click(screen, {830, 330});
    EXPECT_FALSE(mixer->isMusicPlaying());
    EXPECT_FALSE(data->musicOn);
}

TEST_F(OptionsScreenTest, DraggingTheShakeSliderPastItsEndGivesOneAndShakes) {
    OptionsScreen screen(&app, nullptr);
    screen.draw(drawer, 0.0f);
    screen.mouseMoved({100, 110});
    screen.mouseButtonPressed(1, {100, 110});
    EXPECT_TRUE(MouseCursor::instance().isGrabbing());
    screen.mouseMoved({200, 115});
    screen.mouseMoved({700, 300});
    EXPECT_EQ(data->screenShake, 1.0f);
    // The value follows the drag at once, but the arena's shake preview is started only on
    // release.
    EXPECT_EQ(screen.getArena().shakeAmount, 0.0f); // the preview waits for the release
    screen.mouseButtonReleased(1, {700, 300});
    EXPECT_EQ(screen.getArena().shakeAmount, 1.0f);
    screen.update();
    drawer.clear();
    screen.draw(drawer, 0.0f);
    // After the release and one update, the draw call that follows the background is a translate
    // with a non-zero offset, which is the shake being applied.
    ASSERT_GE(drawer.count("translate"), 2);
    EXPECT_EQ(drawer.calls[1].op, "translate"); // moved right after the background
    EXPECT_NE(drawer.calls[1].size.x, 0.0f);
}

TEST_F(OptionsScreenTest, AClickWithoutDraggingSetsTheValueTheKnobShows) {
    OptionsScreen screen(&app, nullptr);
    screen.draw(drawer, 0.0f);
    data->setBackgroundFlash(0.0f);
    click(screen, {300, 215}); // near the right end of "Background flash"
    // The track starts at x 65 and is 254 wide: (300 − 65) / 254 = 235 / 254 ≈ 0.925. This is why
    // the value is also checked to be above 0.9.
    const float shown = (300.0f - 65.0f) / 254.0f;
    EXPECT_FLOAT_EQ(data->backgroundFlash, shown);
    EXPECT_GT(data->backgroundFlash, 0.9f);
}

TEST_F(OptionsScreenTest, StartButtonAsksForTheMatchOnce) {
    OptionsScreen screen(&app, nullptr);
    screen.draw(drawer, 0.0f);
    click(screen, {640, 720 - 145 + 40});
    // A click only marks the request. It is handed to the application on the next update, and a
    // second update must not ask for the match again.
    EXPECT_TRUE(app.requestedStates.empty()); // the switch waits for the update
    screen.update();
    screen.update();
    ASSERT_EQ(app.requestedStates.size(), 1u);
    EXPECT_EQ(app.requestedStates[0], L"GamePlayState");
}

TEST_F(OptionsScreenTest, EscapeQuits) {
    OptionsScreen screen(&app, nullptr);
    // A plain key press does nothing here; only the Escape action asks the application to quit.
    screen.keyPressed(L"", L"q", 0);
    EXPECT_FALSE(app.quitRequested);
    screen.keyPressed(L"Escape", L"Escape", 0);
    EXPECT_TRUE(app.quitRequested);
}

TEST_F(OptionsScreenTest, OutsideDecemberThereIsNoSnow) {
    OptionsScreen screen(&app, nullptr);
    EXPECT_FALSE(screen.isDecember());
    EXPECT_EQ(screen.getSnowflakeSlider(), nullptr);
    for (int i = 0; i < 10; ++i) screen.update();
    screen.draw(drawer, 0.0f);
    EXPECT_EQ(drawer.count("drawImage", L"OptionsSnowflakesBack"), 0);
    EXPECT_EQ(drawer.count("drawRotatedImage"), 0);
    // Nothing answers where the slider would be.
    click(screen, {200, 430});
    // The click falls where the slider would be, and the density keeps its default of 0.125.
    EXPECT_EQ(data->snowflakeDensity, 0.125f);
}

TEST_F(OptionsScreenTest, InDecemberTheSnowSliderSetsTheFlakesWithoutAFlash) {
    Snowfall::setMonthSource(&december);
    OptionsScreen screen(&app, nullptr);
    ASSERT_NE(screen.getSnowflakeSlider(), nullptr);
    // At the default density of 0.125 there are 256 visible flakes, and each one is drawn as a
    // rotated image.
    EXPECT_EQ(screen.getSnowfall().getVisibleCount(), 256);
    screen.draw(drawer, 0.0f);
    EXPECT_EQ(drawer.count("drawImage", L"OptionsSnowflakesBack"), 1);
    EXPECT_EQ(drawer.count("drawRotatedImage"), 256);

    const ThreeFloats background = screen.getArena().backgroundColour;
    // The press is 10 pixels into the 65-based track. The release at 65 + 127 is halfway along
    // 254, so the density becomes 0.5. Four times the density gives four times the flakes, 1024.
    // Unlike the shake and flash sliders, this one leaves the arena's shake and background colour
    // alone.
    screen.mouseButtonPressed(1, {65 + 10, 420});
    screen.mouseMoved({65 + 127, 420});
    screen.mouseButtonReleased(1, {65 + 127, 420});
    EXPECT_FLOAT_EQ(data->snowflakeDensity, 0.5f);
    EXPECT_EQ(screen.getSnowfall().getVisibleCount(), 1024);
    EXPECT_EQ(screen.getArena().shakeAmount, 0.0f);
    EXPECT_EQ(screen.getArena().backgroundColour.x, background.x);
    drawer.clear();
    screen.draw(drawer, 0.0f);
    EXPECT_EQ(drawer.count("drawRotatedImage"), 1024);
}

TEST_F(OptionsScreenTest, OscDestinationFromTheCommandLine) {
    struct Case {
        const wchar_t* value; ///< null: the parameter is absent
        bool on;
        int port;
    };
    // The parameter is accepted only as host, colon and a decimal port from 1 to 65535. A missing
    // host, a missing or zero port, 65536, trailing letters and a number too large for any integer
    // all leave output off with port 0.
    const Case cases[] = {{nullptr, false, 0},
                          {L"-1", false, 0},
                          {L"127.0.0.1:9000", true, 9000},
                          {L"127.0.0.1:65535", true, 65535},
                          {L"127.0.0.1", false, 0},
                          {L"127.0.0.1:0", false, 0},
                          {L"127.0.0.1:65536", false, 0},
                          {L"127.0.0.1:9x", false, 0},
                          {L"127.0.0.1:", false, 0},
                          {L":9000", false, 0},
                          {L"127.0.0.1:98888888888888888888888", false, 0}};
    for (const Case& c : cases) {
        // Each case gets fresh data and a fresh application, because the screen reads the
        // command-line value when it is constructed.
        auto fresh = std::make_shared<RumblorGlobalData>();
        FakeApplication application(fresh);
        if (c.value) application.settings.values[L"oscOutput"] = c.value;
        OptionsScreen screen(&application, nullptr);
        EXPECT_EQ(fresh->oscEnabled, c.on) << (c.value ? c.value : L"(absent)");
        EXPECT_EQ(fresh->oscOutput.getPort(), c.port) << (c.value ? c.value : L"(absent)");
        if (c.on) {
            EXPECT_EQ(fresh->oscOutput.getHost(), "127.0.0.1");
        }
    }
}

TEST_F(OptionsScreenTest, TheSeatsShowWhoPlaysAndHowAndTakeKeysClicksAndTheControlsScreen) {
    KeyManager keys(FilePath(settingsFolder.wfile("config/Rumblor!/keyconfig.txt")));
    bindDefaultKeys(keys);
    data->keys = &keys;
    // The seat table learns the key layouts from the freshly bound keys, and "Test Pad" becomes
    // pad 1, which seat 1 shows as its player.
    data->seats.learnKeyboardLayouts(keys);
    data->seats.connectPad(L"Test Pad");
    data->setNumPlayers(3);
    OptionsScreen screen(&app, nullptr);
    using Lines = std::array<std::wstring, 3>;
    // Three players: the letters play seat 3; the arrows move to seat 2, the first without keys or a pad.
    EXPECT_EQ(screen.seatLines(0), (Lines{L"PAD 1", L"TEST PAD", L"DAMAGE 100%"}));
    EXPECT_EQ(screen.seatLines(1),
              (Lines{L"COMPUTER · NORMAL", L"PRESS ANY OF PLAYER 2'S KEYS TO PLAY", L"DAMAGE 100%"}));
    EXPECT_EQ(screen.seatLines(2)[1], L"PRESS ANY OF PLAYER 3'S KEYS TO PLAY");
    EXPECT_EQ(screen.seatLines(3)[1], L"NOT IN THIS MATCH");
    screen.draw(drawer, 0.0f);
    bool inColour = false;
    for (const auto& call : drawer.calls)
        inColour |= call.name == L"COMPUTER · NORMAL" && call.colour.y == game::kPlayerColours[1].y;
    EXPECT_TRUE(inColour) << "who plays a seat is written in the player's colour";

    // Pressing a seat's key takes it at once, and the seat shows its keys; a pad's button for a seat outside the
    // match takes nothing.
    screen.keyPressed(L"P3Forward", L"w", 0);
    // Pressing one of seat 3's keys hands the seat to the keyboard straight away, and its second
    // line then spells out that layout's keys.
    EXPECT_EQ(screen.seatLines(2), (Lines{L"KEYBOARD", L"W A S D · C FIRE · V MINE", L"DAMAGE 100%"}));
    screen.keyPressed(L"P4Forward", L"CursorUp", 0);
    EXPECT_EQ(data->seats.seat(1).controller, SeatTable::Controller::Keyboard);
    // Player 4's action is not in a three-player match, so seat 4 stays with the computer.
    screen.keyPressed(L"P4Primary", L"Joy3Button0", 0);
    EXPECT_TRUE(data->seats.isComputer(3));

    // A click on the seat cycles who plays it; its bottom strip steps the damage; a box sets the session.
    const float seat2Top = 88 + 44 + 136;
    // seat2Top works out to 88 + 44 + 136 = 268. A click 40 pixels down cycles who plays the seat:
    // the keyboard player taken just above gives way to the computer at the easy level.
    click(screen, {1100, seat2Top + 40});
    EXPECT_TRUE(data->seats.isComputer(1));
    EXPECT_EQ(data->seats.seat(1).level, SeatTable::kEasy);
    // The damage strip steps by 25: 100, then 125, then 150. The next click wraps round to 50, the
    // lowest value.
    click(screen, {1100, seat2Top + 120});
    click(screen, {1100, seat2Top + 120});
    EXPECT_EQ(data->handicaps[1], 150);
    click(screen, {1100, seat2Top + 120});
    EXPECT_EQ(data->handicaps[1], 50) << "round again";
    // The session boxes are 39 wide and start at 820, so this clicks the fourth box. In the order
    // 1, 2, 3, 5, 7 that box is 5. Both changes are written to options.txt at once.
    click(screen, {820 + 3 * 39 + 10, 480});
    EXPECT_EQ(data->sessionLength, 5);
    const std::string kept = TempFolder::read(settingsFolder.file("config/Rumblor!/options.txt"));
    EXPECT_NE(kept.find("sessionLength 5\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("handicap2 50\n"), std::string::npos) << kept;

    // The controls screen: player 4's fire (the arrows' layout) takes "c" from player 3, and the seats show it.
    screen.keyPressed(L"", L"F1", 0);
    ASSERT_TRUE(screen.getControls().isOpen());
    screen.keyReleased(L"", L"F1", 0);
    // This click starts capturing a new key for player 4's fire. Pressing "c", which player 3
    // already holds, swaps the two bindings rather than leaving one key on two actions.
    click(screen, {1080, 440});
    EXPECT_EQ(screen.getControls().getCapturing(), L"P4Primary");
    screen.keyPressed(L"P3Primary", L"c", 0);
    EXPECT_EQ(screen.getControls().getMessage(), L"SWAPPED: PLAYER 4 FIRE IS C, PLAYER 3 FIRE IS NUM 7");
    screen.keyReleased(L"P3Primary", L"c", 0);
    EXPECT_EQ(screen.seatLines(2)[1], L"W A S D · NUM 7 FIRE · V MINE");
    EXPECT_NE(TempFolder::read(settingsFolder.file("config/Rumblor!/keyconfig.txt")).find("P4Primary c\n"),
              std::string::npos);
    screen.keyPressed(L"Escape", L"Escape", 0);
    EXPECT_FALSE(screen.getControls().isOpen());
    // While the controls screen is open, Escape closes that screen and does not quit the
    // application.
    EXPECT_FALSE(app.quitRequested) << "Escape closes the controls screen first";
}

TEST_F(OptionsScreenTest, TheOnlinePanelTakesTypingJoinsAndThenLocksTheHostsSettings) {
    OptionsScreen screen(&app, nullptr);
    screen.draw(drawer, 0.0f);
    click(screen, {150, 590}); // the address field
    // A key with two actions ("w" is P3Up and P3Forward) types once; ";" types the colon; Escape only ends typing.
    const struct {
        const wchar_t* action;
        const wchar_t* key;
    } keys[] = {{L"", L"l"}, {L"", L"o"}, {L"", L"c"}, {L"P3Up", L"a"},     {L"P3Left", L"a"},
                {L"", L"l"}, {L"", L";"}, {L"", L"9"}, {L"", L"Backspace"}, {L"", L"NumPad1"}};
    for (const auto& k : keys) {
        screen.keyPressed(k.action, k.key, 0);
        if (std::wstring(k.action) != L"P3Up") screen.keyReleased(k.action, k.key, 0);
    }
    EXPECT_EQ(screen.getAddressText(), L"local:1");
    // Even though "a" carries player 3's actions, typing into the field must not hand seat 3 to
    // the keyboard.
    EXPECT_TRUE(data->seats.isComputer(2)) << "typing takes no seat";
    screen.keyPressed(L"Escape", L"Escape", 0);
    EXPECT_FALSE(app.quitRequested);
    click(screen, {150, 628}); // the code field
    // The code is upper-cased and keeps six characters, so the seventh key, "x", is dropped.
    for (const wchar_t* key : {L"k", L"7", L"q", L"w", L"r", L"t", L"x"}) {
        screen.keyPressed(L"", key, 0);
        screen.keyReleased(L"", key, 0);
    }
    EXPECT_EQ(screen.getCodeText(), L"K7QWRT");
    // Nobody answers at 127.0.0.1 port 1: the joiner waits, and the host's settings are not its to change.
    click(screen, {150, 590});
    // Seven backspaces clear all seven characters of "local:1" before the new address is typed.
    for (int i = 0; i < 7; ++i) {
        screen.keyPressed(L"", L"Backspace", 0);
        screen.keyReleased(L"", L"Backspace", 0);
    }
    for (const wchar_t* key : {L"1", L"2", L"7", L".", L"0", L".", L"0", L".", L"1", L";", L"1"}) {
        screen.keyPressed(L"", key, 0);
        screen.keyReleased(L"", key, 0);
    }
    click(screen, {255, 549}); // JOIN
    // The status text is shown on failure, so a join that is refused at once explains itself.
    ASSERT_TRUE(data->online) << std::string(screen.onlineStatus().begin(), screen.onlineStatus().end());
    EXPECT_EQ(data->recentAddresses.list().front(), L"127.0.0.1:1");
    // While joined, the players count belongs to the host and the click is ignored. The music
    // choice still applies locally, and the start button asks for nothing, even after two updates.
    const int players = data->numPlayers;
    click(screen, {830, 140}); // two players
    EXPECT_EQ(data->numPlayers, players);
    click(screen, {830, 330}); // the music stays this machine's choice
    EXPECT_FALSE(data->musicOn);
    click(screen, {640, 720 - 145 + 40}); // the start button is the host's
    screen.update();
    screen.update();
    EXPECT_TRUE(app.requestedStates.empty());
    EXPECT_EQ(screen.seatLines(0)[0], L"ONLINE");
    // After leaving, the same players click works again and sets two players.
    click(screen, {190, 655}); // LEAVE
    EXPECT_FALSE(data->online);
    click(screen, {830, 140});
    EXPECT_EQ(data->numPlayers, 2);
}
