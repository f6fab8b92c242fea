// The real application under Xvfb with a match running: an SDL virtual pad plugged in mid-match
// takes the first seat waiting for a pad and drives its tank; pulling it out pauses the match, and
// on resume without it the computer plays the seat.
#include <gtest/gtest.h>

#include "SDL2.0Backend/SDL2.0Application.h"
#include "src/RumblorGlobalData.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"
#include "tests/support/TempFolder.h"

namespace {
void pump(SDL2_0Application& app, int frames) {
    for (int i = 0; i < frames; ++i) app.runOnce();
}
} // namespace

TEST(PadHotPlug, APadPluggedInMidMatchTakesAWaitingSeatAndLeavesItWhenPulledOut) {
    TempFolder folder;
    SDL2_0Application app;
    CmdLineParams params({L"--window", L"--width", L"640", L"--height", L"360", L"--audio-api", L"none"});
    app.initialise(params);
    auto data = RumblorGlobalData::from(app.getGlobalData());
    ASSERT_TRUE(data);
    app.changeState(L"GamePlayState");
    pump(app, 5);
    auto match = std::dynamic_pointer_cast<GamePlayState>(app.getCurrentState());
    ASSERT_TRUE(match);
    ASSERT_EQ(app.getPads().count(), 0u);
    for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(match->getMatchSeat(seat).computer) << seat;

    // Six axes, eleven buttons, a hat: SDL reads it through its controller interface.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 11, 1);
    ASSERT_GE(index, 0) << SDL_GetError();
    pump(app, 5);
    ASSERT_EQ(app.getPads().count(), 1u);
    EXPECT_EQ(app.getPads().all()[0].slot, 0);
    EXPECT_EQ(data->seats.seat(0).controller, SeatTable::Controller::Pad);
    EXPECT_FALSE(match->getMatchSeat(0).computer) << "player 1 was waiting for a pad";
    EXPECT_TRUE(match->getMatchSeat(1).computer);

    // Its A button is "Joy0Button0": player 1 fires.
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    pump(app, 5);
    EXPECT_TRUE(match->world().tanks[0]->hasInput());
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
    pump(app, 2);
    SDL_JoystickClose(joystick);

    SDL_JoystickDetachVirtual(index);
    pump(app, 5);
    EXPECT_EQ(app.getPads().count(), 0u);
    EXPECT_EQ(data->seats.seat(0).controller, SeatTable::Controller::Computer);
    EXPECT_TRUE(match->isPaused()) << "the match waits for the pad";
    EXPECT_EQ(match->getPauseReason(), L"Player 1's pad was removed");
    EXPECT_FALSE(match->getMatchSeat(0).computer);
    match->keyPressed(L"", L"q", 0); // any key goes on without it
    EXPECT_FALSE(match->isPaused());
    EXPECT_TRUE(match->getMatchSeat(0).computer);
}
