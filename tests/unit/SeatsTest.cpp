#include <gtest/gtest.h>

#include "helper/KeyManager.h"
#include "src/DefaultKeys.h"
#include "src/game/Bullet.h"
#include "src/seats/SeatTable.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/TempFolder.h"

using Controller = SeatTable::Controller;

TEST(SeatTable, TheDefaultBindingsGiveKeyboardLayoutsToPlayersThreeAndFour) {
    TempFolder folder;
    KeyManager keys(FilePath(folder.wfile("keyconfig.txt")));
    bindDefaultKeys(keys);
    SeatTable seats;
    seats.setKeyboardLayout(0, true);
    seats.learnKeyboardLayouts(keys);
    EXPECT_FALSE(seats.hasKeyboardLayout(0));
    EXPECT_FALSE(seats.hasKeyboardLayout(1));
    EXPECT_TRUE(seats.hasKeyboardLayout(2));
    EXPECT_TRUE(seats.hasKeyboardLayout(3));
}

TEST(SeatTable, KeyboardLayoutsDriveTheTanksNobodyElseCan) {
    struct Case {
        int tanks;
        bool padInSeat1;
        std::array<int, 4> routes;
    };
    const Case cases[] = {
        {2, false, {-1, -1, 0, 1}}, // letters drive tank 1, cursors tank 2
        {2, true, {-1, -1, 1, -1}}, // the pad plays player 1: the letters drive tank 2
        {3, false, {-1, -1, 2, 0}}, {4, false, {-1, -1, 2, 3}}, {4, true, {-1, -1, 2, 3}},
    };
    for (const Case& c : cases) {
        SeatTable seats;
        if (c.padInSeat1) {
            ASSERT_EQ(seats.connectPad(L"Pad"), 0);
        }
        EXPECT_EQ(seats.keyboardRoutes(c.tanks), c.routes) << c.tanks << " tanks, pad " << c.padInSeat1;
    }
}

TEST(SeatTable, PadsTakeTheFirstSeatNotPlayedFromTheKeyboardAndLeaveItToTheComputer) {
    SeatTable seats;
    seats.dropIn(0, false); // someone plays player 1 on the keyboard
    EXPECT_EQ(seats.connectPad(L"Pad A"), 1);
    EXPECT_EQ(seats.connectPad(L"Pad B"), 2);
    EXPECT_EQ(seats.connectPad(L"Pad C"), 3);
    EXPECT_EQ(seats.connectPad(L"Pad D"), 0) << "with every other seat taken, the keyboard's seat gets the pad";
    EXPECT_EQ(seats.connectPad(L"Pad E"), -1);
    EXPECT_EQ(seats.seat(0).controller, Controller::Keyboard);
    EXPECT_EQ(seats.controllerText(1), L"Pad A");

    seats.disconnectPad(1);
    EXPECT_EQ(seats.seat(1).controller, Controller::Computer);
    EXPECT_EQ(seats.controllerText(1), L"Computer");
    seats.disconnectPad(0);
    EXPECT_EQ(seats.seat(0).controller, Controller::Keyboard) << "the keyboard player keeps the seat";
    EXPECT_EQ(seats.connectPad(L"Pad F"), 1);

    // A pad pulled out and plugged back in finds its own seat again, even past a free one before it.
    seats.disconnectPad(2);
    seats.disconnectPad(3);
    EXPECT_EQ(seats.connectPad(L"Pad C"), 3);
    EXPECT_EQ(seats.connectPad(L"Pad B"), 2);
}

TEST(SeatTable, AClickGoesThroughTheLevelsAndBackToThePerson) {
    SeatTable seats;
    // Player 3 owns the letters: easy → normal → hard → keyboard → easy.
    seats.setComputer(2, SeatTable::kEasy);
    std::vector<std::wstring> seen;
    for (int click = 0; click < 5; ++click) {
        seats.cycle(2, 4);
        seen.push_back(seats.isComputer(2) ? SeatTable::levelText(seats.seat(2).level) : seats.controllerText(2));
    }
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"Normal", L"Hard", L"Keyboard", L"Easy", L"Normal"}));
    // Player 1 in a four-player match has no keys and no pad: only the levels go round.
    seats.setComputer(0, SeatTable::kHard);
    seats.cycle(0, 4);
    EXPECT_TRUE(seats.isComputer(0));
    EXPECT_EQ(seats.seat(0).level, SeatTable::kEasy);
    // With two players the letters drive tank 1, so player 1 can be given back to the keyboard.
    seats.setComputer(0, SeatTable::kHard);
    seats.cycle(0, 2);
    EXPECT_EQ(seats.seat(0).controller, Controller::Keyboard);
}

namespace {
/// A match whose seats are all the computer's, as on a machine nobody has touched yet.
struct SeatedMatch : MatchFixture {
    explicit SeatedMatch(int players) : MatchFixture(players) {
        for (int seat = 0; seat < SeatTable::kSeats; ++seat) data->seats.setComputer(seat, SeatTable::kNormal);
        state = std::make_shared<GamePlayState>(application.get(), nullptr);
    }
};
} // namespace

TEST(Seats, WithTwoPlayersTheTwoKeyboardLayoutsPlayTheTwoTanks) {
    SeatedMatch match(2);
    EXPECT_TRUE(match.state->getMatchSeat(0).computer);
    match.state->keyPressed(L"P3Forward", L"w", 0);
    match.state->keyPressed(L"P4Primary", L"NumPad7", 0);
    EXPECT_FALSE(match.state->getMatchSeat(0).computer);
    EXPECT_FALSE(match.state->getMatchSeat(1).computer);
    EXPECT_EQ(match.data->seats.seat(0).controller, Controller::Keyboard);
    const TwoFloats start = match.tank(0).getPosition();
    match.updates(30);
    EXPECT_NE(match.tank(0).getPosition().y, start.y) << "the letters drive tank 1";
    EXPECT_FALSE(match.state->world().bullets.empty()) << "NumPad7 fires tank 2";
    for (const auto& bullet : match.state->world().bullets) EXPECT_EQ(bullet->colour.y, match.tank(1).colour.y);
}

TEST(Seats, PressingAComputerPlayersKeysGivesThatPlayerAlone) {
    SeatedMatch match(4);
    match.state->keyPressed(L"P3Primary", L"c", 0);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(match.state->getMatchSeat(seat).computer, seat != 2) << seat;
    EXPECT_EQ(match.data->seats.seat(2).controller, Controller::Keyboard);
    // A pad's button is named after its seat: "Joy0Button0" drops player 1 in on the pad.
    match.state->keyPressed(L"P1Primary", L"Joy0Button0", 0);
    EXPECT_EQ(match.data->seats.seat(0).controller, Controller::Pad);
    // The seat is recorded: a replay hands it over at the same update.
    int seatEvents = 0;
    for (const Replay::Event& e : match.state->getRecording().events) seatEvents += e.kind == Replay::Event::Kind::Seat;
    EXPECT_EQ(seatEvents, 2);
}

TEST(Seats, AComputerSeatIgnoresStrayReleasesAndRestingSticks) {
    SeatedMatch match(4);
    match.tank(0).keyDown(L"Forward"); // as the computer would hold it
    match.state->keyReleased(L"P1Forward", L"Joy0TriggerRight", 0);
    match.state->joystickAxis(L"P1Left", 0.1f, 0, 0);
    EXPECT_TRUE(match.state->getMatchSeat(0).computer);
    EXPECT_TRUE(match.tank(0).hasInput());
    match.state->joystickAxis(L"P1Left", -0.9f, 0, 0);
    EXPECT_FALSE(match.state->getMatchSeat(0).computer) << "a firm push takes the seat";
}

TEST(Seats, ARemovedPadLeavesItsSeatToTheComputer) {
    SeatedMatch match(4);
    ASSERT_EQ(match.data->padConnected(L"Test Pad"), 0);
    match.state->padConnected(0, L"Test Pad");
    EXPECT_FALSE(match.state->getMatchSeat(0).computer);
    match.tank(0).keyDown(L"Forward");
    match.data->padDisconnected(0);
    match.state->padDisconnected(0, L"Test Pad");
    EXPECT_TRUE(match.state->isPaused());
    EXPECT_EQ(match.state->getPauseReason(), L"Player 1's pad was removed");
    EXPECT_FALSE(match.state->getMatchSeat(0).computer) << "the seat waits for its pad";
    match.state->keyPressed(L"", L"q", 0);
    EXPECT_FALSE(match.state->isPaused());
    EXPECT_TRUE(match.state->getMatchSeat(0).computer);
    EXPECT_FALSE(match.tank(0).hasInput()) << "nothing stays held from the pad";

    // A pad plugged back in while the match waits takes its seat again and the match goes on.
    match.state->setMatchSeat(0, false, SeatTable::kNormal);
    match.data->seats.dropIn(0, true);
    match.data->padDisconnected(0);
    match.state->padDisconnected(0, L"Test Pad");
    ASSERT_EQ(match.data->padConnected(L"Test Pad"), 0);
    match.state->padConnected(0, L"Test Pad");
    EXPECT_FALSE(match.state->isPaused());
    EXPECT_FALSE(match.state->getMatchSeat(0).computer);
}
