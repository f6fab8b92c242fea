#include <gtest/gtest.h>

#include "helper/Random.h"
#include "src/RumblorGlobalData.h"
#include "src/effects/Snowfall.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"
#include "tests/support/FakeApplication.h"

// Computer players only, first to 3: every round counts down, is played out and scored, the scoreboard goes on
// by itself, and the session ends with one player on 3 wins. Bounded: 9 rounds of at most 10 minutes each.
TEST(ComputerSession, FirstToThreeRunsToItsEndUnattended) {
    auto data = std::make_shared<RumblorGlobalData>();
    data->setNumPlayers(2);
    data->setMusicOn(false);
    data->sessionLength = 3;
    for (int seat = 0; seat < SeatTable::kSeats; ++seat) data->seats.setComputer(seat, SeatTable::kHard);
    FakeApplication application(data);
    Snowfall::setMonthSource(+[] { return 1; });
    setRandomCounter(11);
    data->session.start(3, 2);

    int rounds = 0;
    for (; rounds < 9 && !data->session.isOver(); ++rounds) {
        application.requestedStates.clear();
        // Each round its own match, as the world's fresh seeds make them in the game.
        data->matchSeed = 11 + rounds;
        auto state = std::make_shared<GamePlayState>(&application, nullptr);
        EXPECT_EQ(state->getPhases().getPhase(), MatchPhases::Phase::Countdown);
        // Nobody moves while the countdown runs.
        const float x = state->world().tanks[0]->x;
        for (int i = 0; i < MatchPhases::kCountdownUpdates - 1; ++i) state->update();
        EXPECT_EQ(state->world().tanks[0]->x, x);
        for (int i = 0; i < 36000 && application.requestedStates.empty(); ++i) {
            state->update();
            if (state->getPhases().getPhase() == MatchPhases::Phase::SessionEnd) break;
        }
        ASSERT_TRUE(state->isGameOver()) << "round " << rounds + 1 << " did not end";
        EXPECT_EQ(static_cast<int>(data->session.getRounds().size()), rounds + 1);
        if (!data->session.isOver()) {
            ASSERT_EQ(application.requestedStates, std::vector<std::wstring>{L"GamePlayState"})
                << "the scoreboard did not go on by itself";
        }
    }
    ASSERT_TRUE(data->session.isOver());
    const int winner = data->session.getWinner();
    EXPECT_EQ(data->session.roundWins(winner), 3);
    EXPECT_LT(data->session.roundWins(1 - winner), 3);
    EXPECT_GE(rounds, 3);
}
