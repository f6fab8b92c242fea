#pragma once

#include <memory>

#include "src/RumblorGlobalData.h"
#include "src/effects/Snowfall.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"
#include "helper/Random.h"
#include "tests/support/FakeApplication.h"

/// A match on a fake application with a fixed seed (the world's and the shared counter's); no pickups unless a
/// generator is named.
struct MatchFixture {
    explicit MatchFixture(int players = 4, int32_t seed = 7, const wchar_t* generator = L"NullGenerator") {
        data = std::make_shared<RumblorGlobalData>();
        data->setNumPlayers(players);
        data->setPickupGeneratorName(generator);
        data->setMusicOn(false);
        // Tests of the world start at once; the countdown has tests of its own.
        data->countdown = false;
        // People play every seat unless a test hands one to the computer.
        for (int seat = 0; seat < SeatTable::kSeats; ++seat) data->seats.dropIn(seat, false);
        application = std::make_unique<FakeApplication>(data);
        Snowfall::setMonthSource(+[] { return 1; });
        setRandomCounter(seed);
        data->matchSeed = seed;
        state = std::make_shared<GamePlayState>(application.get(), nullptr);
    }

    Tank& tank(size_t index) { return *state->world().tanks.at(index); }
    /// The world's random stream, for entities a test makes itself.
    RandomStream& random() { return state->world().randomStream(); }
    void updates(int count) {
        for (int i = 0; i < count; ++i) state->update();
    }

    std::shared_ptr<RumblorGlobalData> data;
    std::unique_ptr<FakeApplication> application;
    std::shared_ptr<GamePlayState> state;
};
