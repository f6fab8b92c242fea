#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "helper/AppSettings.h"
#include "helper/DebugLog.h"
#include "src/RumblorGlobalData.h"
#include "src/effects/Snowfall.h"
#include "src/options/OptionsFile.h"
#include "src/options/OptionsScreen.h"
#include "src/seats/SeatTable.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/RecordingDrawer.h"
#include "tests/support/TempFolder.h"

namespace {
std::vector<std::wstring> loggedEntries;
void collectEntry(const std::wstring& entry) {
    loggedEntries.push_back(entry);
}

std::string optionsFile(const TempFolder& folder) {
    return folder.file("config/Rumblor!/options.txt");
}

/// Every kept option away from its default.
void chooseEverything(RumblorGlobalData& data) {
    data.setScreenShake(0.7f);
    data.setBackgroundFlash(0.3f);
    data.setBorderFlash(1.0f);
    data.setSnowflakeDensity(0.01f);
    data.setPickupGeneratorName(L"GradedGenerator");
    data.setMaxPickups(4);
    data.setNumPlayers(3);
    data.setMusicOn(false);
    data.setEffectsOn(false);
    data.seats.setComputer(0, SeatTable::kHard);
    data.seats.setComputer(1, SeatTable::kEasy);
    data.seats.setComputer(2, SeatTable::kEasy);
    data.seats.dropIn(2, false); // a person on the letters' layout
    data.sessionLength = 7;
    data.handicaps = {50, 150, 100, 75};
    data.recentAddresses.remember({"arena.example.org", 4000});
    data.recentAddresses.remember({"127.0.0.1", 29170});
    data.onlineInputDelay = 2;
}

void expectDefaults(const RumblorGlobalData& data) {
    const RumblorGlobalData defaults;
    EXPECT_EQ(OptionsFile::format(data), OptionsFile::format(defaults));
}
} // namespace

TEST(OptionsFile, KeepsEveryOptionExactlyWithAByteOrderMarkAndOneLineEach) {
    TempFolder folder;
    RumblorGlobalData chosen;
    chooseEverything(chosen);
    ASSERT_TRUE(OptionsFile::save(OptionsFile::defaultPath(), chosen));

    const std::string bytes = TempFolder::read(optionsFile(folder));
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(bytes.find("\nnumPlayers 3\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("screenShake 0.7\n"), std::string::npos) << bytes;

    RumblorGlobalData restored;
    ASSERT_TRUE(OptionsFile::load(OptionsFile::defaultPath(), restored));
    EXPECT_EQ(restored.screenShake, 0.7f);
    EXPECT_EQ(restored.backgroundFlash, 0.3f);
    EXPECT_EQ(restored.borderFlash, 1.0f);
    EXPECT_EQ(restored.snowflakeDensity, 0.01f);
    EXPECT_EQ(restored.pickupGeneratorName, L"GradedGenerator");
    EXPECT_EQ(restored.maxPickups, 4);
    EXPECT_EQ(restored.numPlayers, 3);
    EXPECT_FALSE(restored.musicOn);
    EXPECT_FALSE(restored.effectsOn);
    EXPECT_EQ(restored.seats.seat(0).level, SeatTable::kHard);
    EXPECT_TRUE(restored.seats.isComputer(0));
    EXPECT_EQ(restored.seats.seat(1).level, SeatTable::kEasy);
    EXPECT_EQ(restored.seats.seat(2).controller, SeatTable::Controller::Keyboard);
    EXPECT_EQ(restored.seats.seat(2).level, SeatTable::kEasy);
    EXPECT_TRUE(restored.seats.isComputer(3));
    EXPECT_EQ(restored.seats.seat(3).level, SeatTable::kNormal);
    EXPECT_EQ(restored.sessionLength, 7);
    EXPECT_EQ(restored.handicaps, (std::array<int, 4>{50, 150, 100, 75}));
    EXPECT_EQ(restored.recentAddresses.list(),
              (std::vector<std::wstring>{L"127.0.0.1:29170", L"arena.example.org:4000"}));
    EXPECT_EQ(restored.onlineInputDelay, 2);
    EXPECT_EQ(OptionsFile::format(restored), OptionsFile::format(chosen));
}

TEST(OptionsFile, SeatsComeBackOnlyAsSomeoneCanPlayThem) {
    struct Case {
        const char* line;
        SeatTable::Controller controller;
        int level;
    };
    // Seat 3 owns the letters' layout by default; seat 1's keys are on pads only.
    const Case cases[] = {
        {"seat3 keyboard hard\n", SeatTable::Controller::Keyboard, SeatTable::kHard},
        {"seat3 computer easy\n", SeatTable::Controller::Computer, SeatTable::kEasy},
        // No pad is there when the options are read: the computer keeps the seat until one connects.
        {"seat3 pad normal\n", SeatTable::Controller::Computer, SeatTable::kNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TempFolder folder;
        TempFolder::write(optionsFile(folder), c.line);
        RumblorGlobalData data;
        ASSERT_TRUE(OptionsFile::load(OptionsFile::defaultPath(), data));
        EXPECT_EQ(data.seats.seat(2).controller, c.controller);
        EXPECT_EQ(data.seats.seat(2).level, c.level);
    }
    // With four tanks the letters drive tank 3, so nothing reaches tank 1 from the keyboard: a seat kept for
    // the keyboard there would leave a tank standing, and the computer plays it. With two, the letters drive it.
    const struct {
        const char* text;
        bool keyboard;
    } routes[] = {{"seat1 keyboard hard\nnumPlayers 4\n", false}, {"seat1 keyboard hard\nnumPlayers 2\n", true}};
    for (const auto& route : routes) {
        SCOPED_TRACE(route.text);
        TempFolder folder;
        TempFolder::write(optionsFile(folder), route.text);
        RumblorGlobalData data;
        ASSERT_TRUE(OptionsFile::load(OptionsFile::defaultPath(), data));
        EXPECT_EQ(data.seats.seat(0).controller == SeatTable::Controller::Keyboard, route.keyboard);
        EXPECT_EQ(data.seats.seat(0).level, SeatTable::kHard);
    }
}

TEST(OptionsFile, AFileThatCannotBeUnderstoodGivesTheDefaultsAndALogEntry) {
    const std::vector<std::string> junk = {
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
        "--window\n--width 800\n",          // config.txt's lines in its place
        "numPlayers 3\nmusic\toff\n",       // a control character: written by no build
        "numPlayers 3\nlaterOption \x01\n", // an unknown option whose line could not be written back
        "numPlayers 3\n\xC3\x28\x80 on\n",  // bytes that are not UTF-8
        "numPlayers 3\n7up 1\n",            // a name starts with a letter
    };
    DebugLog::instance().setListener(&collectEntry);
    for (const std::string& content : junk) {
        SCOPED_TRACE(content);
        TempFolder folder;
        TempFolder::write(optionsFile(folder), content);
        loggedEntries.clear();
        RumblorGlobalData data;
        EXPECT_FALSE(OptionsFile::load(OptionsFile::defaultPath(), data));
        expectDefaults(data);
        // One entry of its own (reading undecodable bytes may log on its way too).
        const auto ours = std::count_if(loggedEntries.begin(), loggedEntries.end(), [](const std::wstring& entry) {
            return entry.find(L"OptionsFile: Could not read ") != std::wstring::npos &&
                   entry.find(L"using the default options") != std::wstring::npos;
        });
        EXPECT_EQ(ours, 1);
    }
    DebugLog::instance().setListener(nullptr);
}

TEST(OptionsFile, ALineThisBuildCannotUseCostsOnlyItsOwnOption) {
    struct Case {
        const char* line;
        /// The log entry that names the line's option ("" when none should).
        const wchar_t* unknownNamed;
        const wchar_t* badNamed;
        /// Lines kept to be written back.
        std::vector<std::wstring> kept;
    };
    const Case cases[] = {
        // Names of a newer build are kept; the log names them without their values, which may be addresses.
        {"lobbyServer 192.0.2.7:29171\n", L"lobbyServer", L"", {L"lobbyServer 192.0.2.7:29171"}},
        {"something else 1\nvoiceChat\nseat5 computer easy\n",
         L"something, voiceChat, seat5",
         L"",
         {L"something else 1", L"voiceChat", L"seat5 computer easy"}},
        // A value this build cannot use costs its own option, which keeps its default.
        {"screenShake 2\n", L"", L"screenShake", {}},   // out of range
        {"screenShake nan\n", L"", L"screenShake", {}}, // not a number the game can use
        {"maxPickups 0\n", L"", L"maxPickups", {}},     // below the range
        {"pickupGenerator ../../etc\n", L"", L"pickupGenerator", {}},
        {"numPlayers five\n", L"", L"numPlayers", {}},    // the good line before it stays
        {"numPlayers\n", L"", L"numPlayers", {}},         // no value
        {"effects loud\n", L"", L"effects", {}},          // neither on nor off
        {"seat1 computer\n", L"", L"seat1", {}},          // no level
        {"seat2 robot normal\n", L"", L"seat2", {}},      // nobody of that kind
        {"seat1 keyboard medium\n", L"", L"seat1", {}},   // no such level
        {"sessionLength 4\n", L"", L"sessionLength", {}}, // sessions are first to 1, 2, 3, 5 or 7
        {"sessionLength 9\n", L"", L"sessionLength", {}},
        {"handicap2 110\n", L"", L"handicap2", {}}, // handicaps go in steps of 25
        {"handicap1 200\n", L"", L"handicap1", {}},
        {"inputDelay 4\n", L"", L"inputDelay", {}}, // 0..3 updates or auto
        {"inputDelay -1\n", L"", L"inputDelay", {}},
        {"futureMode 2\nhandicap3 10\n", L"futureMode", L"handicap3", {L"futureMode 2"}},
        {"music o\x01n\n", L"", L"music", {}}, // damaged, but a known option: only it is lost
    };
    DebugLog::instance().setListener(&collectEntry);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TempFolder folder;
        // The good lines around the one in question apply whatever it holds.
        TempFolder::write(optionsFile(folder), std::string("\xEF\xBB\xBFnumPlayers 3\n") + c.line + "music off\n");
        loggedEntries.clear();
        RumblorGlobalData data;
        EXPECT_TRUE(OptionsFile::load(OptionsFile::defaultPath(), data));
        RumblorGlobalData expected;
        expected.setNumPlayers(3);
        expected.setMusicOn(false);
        expected.otherOptionLines = c.kept;
        EXPECT_EQ(OptionsFile::format(data), OptionsFile::format(expected));

        auto entryNaming = [](const wchar_t* what, const wchar_t* names) {
            return std::count_if(loggedEntries.begin(), loggedEntries.end(), [&](const std::wstring& entry) {
                return entry.find(what) != std::wstring::npos && entry.find(names) != std::wstring::npos &&
                       entry.find(L"src/options/OptionsFile.cpp") != std::wstring::npos;
            });
        };
        EXPECT_EQ(entryNaming(L"does not know", c.unknownNamed), *c.unknownNamed ? 1 : 0);
        EXPECT_EQ(entryNaming(L"cannot use", c.badNamed), *c.badNamed ? 1 : 0);
        for (const std::wstring& entry : loggedEntries) EXPECT_EQ(entry.find(L"192.0.2.7"), std::wstring::npos);
    }
    DebugLog::instance().setListener(nullptr);
}

TEST(OptionsFile, LinesOfANewerBuildGoBackIntoTheFileOnSave) {
    TempFolder folder;
    TempFolder::write(optionsFile(folder), "\xEF\xBB\xBFlobbyServer 192.0.2.7:29171\nnumPlayers 3\nvoiceChat\n");
    RumblorGlobalData data;
    ASSERT_TRUE(OptionsFile::load(OptionsFile::defaultPath(), data));
    data.setMaxPickups(4); // chosen on this build's screen
    ASSERT_TRUE(OptionsFile::save(OptionsFile::defaultPath(), data));
    const std::string bytes = TempFolder::read(optionsFile(folder));
    EXPECT_NE(bytes.find("\nlobbyServer 192.0.2.7:29171\nvoiceChat\n"), std::string::npos) << bytes;

    RumblorGlobalData again;
    ASSERT_TRUE(OptionsFile::load(OptionsFile::defaultPath(), again));
    EXPECT_EQ(again.numPlayers, 3);
    EXPECT_EQ(again.maxPickups, 4);
    EXPECT_EQ(again.otherOptionLines, (std::vector<std::wstring>{L"lobbyServer 192.0.2.7:29171", L"voiceChat"}));
    EXPECT_EQ(OptionsFile::format(again), OptionsFile::format(data));
}

TEST(OptionsFile, AnAddressThatDoesNotReadIsLeftOutAndTheOtherOptionsStay) {
    TempFolder folder;
    TempFolder::write(optionsFile(folder), "\xEF\xBB\xBFnumPlayers 3\njoined host:0 :5 a:1 \xC3\xA4:2 a:1 b:70000 c:9\n"
                                           "joined\nmaxPickups 4\n");
    RumblorGlobalData data;
    ASSERT_TRUE(OptionsFile::load(OptionsFile::defaultPath(), data));
    EXPECT_EQ(data.numPlayers, 3);
    EXPECT_EQ(data.maxPickups, 4);
    // A later line replaces the list: here an empty one, its blank stripped as an editor might.
    EXPECT_TRUE(data.recentAddresses.list().empty());
    TempFolder::write(optionsFile(folder), "joined host:0 :5 a:1 \xC3\xA4:2 a:1 b:70000 c:9\n");
    ASSERT_TRUE(OptionsFile::load(OptionsFile::defaultPath(), data));
    EXPECT_EQ(data.recentAddresses.list(), (std::vector<std::wstring>{L"a:1", L"c:9"}));
}

TEST(OptionsFile, AnOlderFileKeepsTheDefaultsOfOptionsItDoesNotName) {
    TempFolder folder;
    TempFolder::write(optionsFile(folder), "\xEF\xBB\xBFnumPlayers 2\r\n\nmusic off");
    RumblorGlobalData data;
    ASSERT_TRUE(OptionsFile::load(OptionsFile::defaultPath(), data));
    EXPECT_EQ(data.numPlayers, 2);
    EXPECT_FALSE(data.musicOn);
    EXPECT_EQ(data.screenShake, 0.1f);
    EXPECT_EQ(data.pickupGeneratorName, L"OriginalGenerator");
    EXPECT_EQ(data.onlineInputDelay, -1) << "the input delay follows the round trip";
    // The other way round: an input delay left to the round trip is not written, so older builds, which refuse a
    // name they do not know, still read the file.
    EXPECT_EQ(OptionsFile::format(data).find(L"inputDelay"), std::wstring::npos);

    RumblorGlobalData untouched; // no file at all: nothing changes
    EXPECT_FALSE(OptionsFile::load(FilePath(folder.wfile("nowhere/options.txt")), untouched));
    expectDefaults(untouched);
}

TEST(OptionsFile, OptionsChosenOnTheScreenSurviveARestartAndLeaveConfigAlone) {
    TempFolder folder;
    const std::string config = folder.file("config/Rumblor!/config.txt");
    const std::string configBytes = "\xEF\xBB\xBF--window\n--width 800\n";
    TempFolder::write(config, configBytes);
    Snowfall::setMonthSource(+[] { return 6; });

    AppSettings settings;
    auto data = RumblorGlobalData::from(settings.createGlobalData());
    ASSERT_TRUE(data);
    expectDefaults(*data);
    {
        FakeApplication app(data);
        RecordingDrawer drawer;
        drawer.images[L"OptionsRadioUp"] = ImageInfo{44, 44};
        drawer.images[L"OptionsRadioDown"] = ImageInfo{44, 44};
        drawer.images[L"OptionsHoriSliderTick"] = ImageInfo{30, 30};
        drawer.images[L"OptionsRumblor"] = ImageInfo{265, 81};
        OptionsScreen screen(&app, nullptr);
        screen.draw(drawer, 0.0f);
        screen.mouseMoved({830, 140});
        screen.mouseButtonPressed(1, {830, 140}); // two players: kept at once
        screen.mouseButtonReleased(1, {830, 140});
        EXPECT_NE(TempFolder::read(optionsFile(folder)).find("numPlayers 2\n"), std::string::npos);
        screen.mouseMoved({100, 110});
        screen.mouseButtonPressed(1, {100, 110}); // the shake slider: kept when let go
        screen.mouseMoved({700, 110});
        EXPECT_EQ(TempFolder::read(optionsFile(folder)).find("screenShake 1\n"), std::string::npos);
        screen.mouseButtonReleased(1, {700, 110});
        EXPECT_NE(TempFolder::read(optionsFile(folder)).find("screenShake 1\n"), std::string::npos);
        screen.mouseMoved({1100, 444});
        screen.mouseButtonPressed(1, {1100, 444}); // player 3's seat: the computer plays it harder
        screen.mouseButtonReleased(1, {1100, 444});
        EXPECT_NE(TempFolder::read(optionsFile(folder)).find("seat3 computer hard\n"), std::string::npos);
    }
    Snowfall::setMonthSource(nullptr);

    auto restarted = RumblorGlobalData::from(settings.createGlobalData());
    EXPECT_EQ(restarted->numPlayers, 2);
    EXPECT_EQ(restarted->screenShake, 1.0f);
    EXPECT_EQ(restarted->seats.seat(2).level, SeatTable::kHard);
    EXPECT_EQ(TempFolder::read(config), configBytes);
}
