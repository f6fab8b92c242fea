/*
 * Checks that a tank's damageTaken share scales what every kind of hit takes from its armour,
 * whether from a bullet, a mine, a zombie or a direct changeArmour call, while healing stays
 * unscaled. The second test checks that GamePlayState turns the seat handicaps in
 * RumblorGlobalData into damageTaken values, writes them into the Replay, and keeps them when the
 * parsed replay is played back under different options.
 */
#include <gtest/gtest.h>

#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"
#include "src/game/Mine.h"
#include "src/game/creatures/Zombie.h"
#include "helper/Random.h"
#include "src/replay/Replay.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/MatchFixture.h"

TEST(Handicap, EveryHitIsScaledByTheShareThePlayerTakesAndHealingIsNot) {
    const ThreeFloats green{0.4f, 0.9f, 0.4f};
    RandomStream random;
    struct Source {
        const char* name;
        std::shared_ptr<Collidable> hitter; // null: an effect taking armour through changeArmour
        float normalDamage;
    };
    const Source sources[] = {
        {"bullet", std::make_shared<Bullet>(TwoFloats{0, 0}, TwoFloats{1, 0}, green, L"Player2"), 0.02f},
        {"mine", std::make_shared<Mine>(TwoFloats{0, 0}, L"Player3", green), 0.15f},
        {"zombie", std::make_shared<Zombie>(TwoFloats{0, 0}, green, random), 0.1f},
        {"effect", nullptr, 0.2f},
    };
    for (const float share : {0.5f, 0.75f, 1.0f, 1.25f, 1.5f}) {
        for (const Source& source : sources) {
            SCOPED_TRACE(std::string(source.name) + " at " + std::to_string(share));
            MatchFixture match;
            Tank& tank = match.tank(0);
            // The share multiplies damage, e.g. a mine at 1.5 takes 0.15 * 1.5 = 0.225, leaving
            // 0.8 - 0.225 = 0.575.
            tank.damageTaken = share;
            tank.armour = 0.8f;
            if (source.hitter) {
                std::shared_ptr<Collidable> hitter = source.hitter;
                tank.collide(hitter, match.state->world());
            } else {
                tank.changeArmour(-source.normalDamage);
            }
            EXPECT_NEAR(tank.armour, 0.8f - source.normalDamage * share, 1e-6f);
            // The +0.1 is added as it stands whatever the share, so the expected armour moves up
            // by exactly 0.1.
            tank.changeArmour(0.1f);
            EXPECT_NEAR(tank.armour, 0.9f - source.normalDamage * share, 1e-6f) << "healing is the same for all";
        }
    }
}

TEST(Handicap, EachTankTakesItsSeatsShareAndAReplayKeepsIt) {
    auto data = std::make_shared<RumblorGlobalData>();
    data->setPickupGeneratorName(L"NullGenerator");
    data->setMusicOn(false);
    // Percentages per seat; the expected shares below are these divided by 100.
    data->handicaps = {50, 75, 125, 150};
    FakeApplication application(data);
    // A fixed random counter and match seed keep the recorded match repeatable.
    setRandomCounter(3);
    data->matchSeed = 3;
    auto recorded = std::make_shared<GamePlayState>(&application, nullptr);
    const float shares[] = {0.5f, 0.75f, 1.25f, 1.5f};
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(recorded->world().tanks[i]->damageTaken, shares[i]);
    const Replay replay = recorded->getRecording();
    EXPECT_EQ(replay.seats[3].handicap, 150);
    Replay parsed;
    std::wstring error;
    ASSERT_TRUE(Replay::parse(replay.serialise(), parsed, error)) << error;
    EXPECT_EQ(parsed.seats[0].handicap, 50);
    EXPECT_TRUE(parsed.countdown);
    // The recorded state is released before the replayed one is built from the same application.
    recorded.reset();

    // Played back with other options chosen, the match keeps the recorded handicaps.
    data->handicaps = {100, 100, 100, 100};
    // The pending replay's seats override data->handicaps, and its countdown flag makes the match
    // start in the Countdown phase.
    data->pendingReplay = std::make_shared<Replay>(parsed);
    auto replayed = std::make_shared<GamePlayState>(&application, nullptr);
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(replayed->world().tanks[i]->damageTaken, shares[i]);
    EXPECT_EQ(replayed->getPhases().getPhase(), MatchPhases::Phase::Countdown);
}
