#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "src/ai/Aiming.h"
#include "src/ai/ComputerPlayer.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "src/game/Mine.h"
#include "src/game/Tank.h"
#include "src/game/Vector2.h"
#include "src/game/Wall.h"
#include "src/game/pickups/Pickup.h"
#include "tests/support/AiMatch.h"
#include "tests/support/MatchFixture.h"

namespace {
constexpr ComputerLevel kLevels[] = {ComputerLevel::Easy, ComputerLevel::Normal, ComputerLevel::Hard};

/// The facing angle that points along (x, y).
float facingAlong(float x, float y) {
    return aiming::angleOf({x, y});
}
} // namespace

TEST(Aiming, LeadMeetsASteadilyMovingTarget) {
    const TwoFloats from{100.0f, 500.0f};
    const TwoFloats target{400.0f, 200.0f};
    const TwoFloats velocity{-1.5f, 1.2f};
    const float speed = 6.0f;
    const float muzzle = 22.0f;
    const TwoFloats aim = aiming::leadPoint(from, target, velocity, speed, muzzle);
    const TwoFloats u = aiming::facing(aiming::angleOf({aim.x - from.x, aim.y - from.y}));
    float closest = 1e9f;
    for (int t = 0; t < 200; ++t) {
        const float shot = muzzle + speed * static_cast<float>(t);
        const float dx = from.x + u.x * shot - (target.x + velocity.x * static_cast<float>(t));
        const float dy = from.y + u.y * shot - (target.y + velocity.y * static_cast<float>(t));
        closest = std::min(closest, std::hypot(dx, dy));
    }
    EXPECT_LT(closest, 4.0f);
    // A target faster than the shot cannot be caught: aim at it as it is.
    const TwoFloats fleeing = aiming::leadPoint(from, target, {30.0f, -30.0f}, speed, muzzle);
    EXPECT_FLOAT_EQ(fleeing.x, target.x);
}

TEST(Aiming, AnglesWrapAndBankShotsMirrorTheTargetInTheNearestEdge) {
    EXPECT_NEAR(aiming::wrapAngle(0.5f + 6.2831855f), 0.5f, 1e-5f);
    EXPECT_NEAR(aiming::wrapAngle(-0.5f - 4.0f * 3.1415927f), -0.5f, 1e-4f);
    EXPECT_NEAR(aiming::facing(facingAlong(0.6f, -0.8f)).y, -0.8f, 1e-6f);

    const TwoFloats topLeft{32.0f, 64.0f};
    const TwoFloats bottomRight{1248.0f, 688.0f};
    TwoFloats aim{};
    const auto alwaysClear = [](TwoFloats, TwoFloats) { return true; };
    ASSERT_TRUE(aiming::bankShot(topLeft, bottomRight, {100.0f, 120.0f}, {300.0f, 100.0f}, alwaysClear, aim));
    // The top edge (bounce line 69) is nearest: the target is mirrored to y = 2 * 69 - 100.
    EXPECT_FLOAT_EQ(aim.x, 300.0f);
    EXPECT_FLOAT_EQ(aim.y, 38.0f);
    const auto neverClear = [](TwoFloats, TwoFloats) { return false; };
    EXPECT_FALSE(aiming::bankShot(topLeft, bottomRight, {100.0f, 120.0f}, {300.0f, 100.0f}, neverClear, aim));
}

TEST(ComputerSeat, HoldsControlsWhileSetAndLetsGoWhenCleared) {
    MatchFixture match(2);
    match.state->setComputerPlayer(1, ComputerLevel::Normal);
    match.updates(5);
    ASSERT_NE(match.state->getComputerPlayer(1), nullptr);
    EXPECT_TRUE(match.tank(1).hasInput());
    EXPECT_FALSE(match.tank(0).hasInput());
    match.state->clearComputerPlayer(1);
    EXPECT_EQ(match.state->getComputerPlayer(1), nullptr);
    EXPECT_FALSE(match.tank(1).hasInput());
    // Seats without a tank are ignored.
    match.state->setComputerPlayer(3, ComputerLevel::Hard);
    EXPECT_EQ(match.state->getComputerPlayer(3), nullptr);
}

TEST(ComputerSeat, TheMatchSetUpNamesTheComputerSeats) {
    MatchFixture match(2);
    auto data = match.data;
    data->setComputerSeat(0, ComputerLevel::Hard);
    GamePlayState state(match.application.get(), nullptr);
    ASSERT_NE(state.getComputerPlayer(0), nullptr);
    EXPECT_EQ(state.getComputerPlayer(0)->getLevel(), ComputerLevel::Hard);
    EXPECT_EQ(state.getComputerPlayer(1), nullptr);
}

TEST(ComputerPlayer, GetsRoundAWallToHitATargetBehindIt) {
    for (ComputerLevel level : kLevels) {
        SCOPED_TRACE(computerLevelName(level));
        MatchFixture match(2);
        // Below the left half of the middle row, the target straight above it.
        match.tank(0).setPosition({400.0f, 440.0f}, true);
        match.tank(1).setPosition({400.0f, 300.0f}, true);
        match.state->setComputerPlayer(0, level);
        match.updates(1200);
        EXPECT_LT(match.tank(1).armour, 1.0f);
    }
}

TEST(ComputerPlayer, LeadsATankCrossingItsView) {
    for (ComputerLevel level : {ComputerLevel::Normal, ComputerLevel::Hard}) {
        SCOPED_TRACE(computerLevelName(level));
        MatchFixture match(2);
        match.state->world().walls.clear();
        match.tank(0).setPosition({640.0f, 600.0f}, true);
        match.tank(1).setPosition({200.0f, 250.0f}, true);
        match.tank(1).angle = facingAlong(1.0f, 0.0f);
        match.state->keyPressed(L"P2Forward", L"", 0);
        match.state->setComputerPlayer(0, level);
        match.updates(300);
        // Without a lead every shot passes behind a tank crossing at full speed.
        EXPECT_LT(match.tank(1).armour, 1.0f - 3 * 0.02f + 0.001f);
    }
}

TEST(ComputerPlayer, SetsOffNoMineAndStillHitsItsTarget) {
    // An armed mine on the way to the target is driven round; its own mine, laid under it as the enemy
    // came on, it leaves before it arms rather than stand and fight on it (each shot's recoil holding it
    // there); between two armed mines, one ahead and one behind, it gets out sideways before its recoil
    // carries it back onto the one behind. The easy player lays no mines, so it never has its own under
    // it. Each case is played from several seeds: the aim's wobble decides when shots, and their recoil, come.
    const struct {
        const wchar_t* name;
        TwoFloats me;
        std::vector<TwoFloats> mines;
        bool ownMines;
        int armingTimer;
        int updates;
    } cases[] = {
        {L"an enemy's armed mine in the way", {640.0f, 640.0f}, {{640.0f, 560.0f}}, false, 0, 900},
        {L"its own mine, just laid under it", {640.0f, 400.0f}, {{640.0f, 400.0f}}, true, Mine::kArmingUpdates, 600},
        {L"its own armed mines ahead and behind", {640.0f, 400.0f}, {{640.0f, 360.0f}, {640.0f, 440.0f}}, true, 0, 600},
    };
    for (ComputerLevel level : kLevels) {
        for (const auto& c : cases) {
            if (c.ownMines && level == ComputerLevel::Easy) continue;
            for (const int32_t seed : {1, 2, 3, 4}) {
                SCOPED_TRACE(std::wstring(c.name) + L" " + computerLevelName(level) + L" seed " +
                             std::to_wstring(seed));
                MatchFixture match(2, seed);
                match.state->world().walls.clear();
                match.tank(0).setPosition(c.me, true);
                match.tank(1).setPosition({640.0f, 120.0f}, true);
                match.tank(0).angle = facingAlong(0.0f, -1.0f);
                const size_t owner = c.ownMines ? 0 : 1;
                for (const TwoFloats at : c.mines) {
                    match.state->world().addMine(at, match.tank(owner).playerName, game::kPlayerColours[owner]);
                    match.state->world().mines.back()->armingTimer = c.armingTimer;
                }
                match.state->setComputerPlayer(0, level);
                match.updates(c.updates);
                EXPECT_EQ(match.state->world().mines.size(), c.mines.size());
                EXPECT_FLOAT_EQ(match.tank(0).armour, 1.0f);
                EXPECT_LT(match.tank(1).armour, 1.0f);
            }
        }
    }
}

TEST(ComputerPlayer, StartsItsTurnInTurnBasedPlay) {
    MatchFixture match(2);
    match.state->setComputerPlayer(0, ComputerLevel::Normal);
    match.state->setComputerPlayer(1, ComputerLevel::Easy);
    match.state->world().startTurnBasedMode();
    int turns = 0;
    int last = match.state->world().currentTurn;
    for (int i = 0; i < 1200; ++i) {
        match.state->update();
        if (match.state->world().currentTurn != last) ++turns, last = match.state->world().currentTurn;
    }
    // A turn takes 15 + 45 updates when the player starts at once.
    EXPECT_GE(turns, 15);
}

TEST(ComputerPlayer, LetsGoAndPressesAgainWhileWaitingForItsTurn) {
    // The hand-over forgets held controls, so a control held through it would never start the turn.
    MatchFixture match(2);
    match.state->world().startTurnBasedMode();
    match.state->world().currentTurn = 0;
    match.state->world().turnTime = 0;
    ComputerPlayer player(0, ComputerLevel::Hard);
    bool released = false;
    bool pressed = false;
    for (int i = 0; i < 4; ++i) {
        const HeldControls held = player.decide(match.state->world());
        bool any = false;
        for (bool down : held.down) any = any || down;
        released = released || !any;
        pressed = pressed || any;
    }
    EXPECT_TRUE(released);
    EXPECT_TRUE(pressed);
}

TEST(ComputerPlayer, KeepsOffAPickupWhenAheadAndTakesItWhenBehind) {
    // A pickup is a gamble: worth it only for the tank that is losing.
    const struct {
        float mine;
        float theirs;
        bool collects;
    } cases[] = {{1.0f, 0.5f, false}, {0.5f, 0.5f, false}, {0.5f, 1.0f, true}};
    for (ComputerLevel level : kLevels) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::wstring(computerLevelName(level)) + L" " + std::to_wstring(c.mine) + L" vs " +
                         std::to_wstring(c.theirs));
            MatchFixture match(2);
            match.state->world().walls.clear();
            match.state->world().pickups.clear();
            match.tank(0).setPosition({640.0f, 640.0f}, true);
            match.tank(1).setPosition({640.0f, 120.0f}, true);
            match.tank(0).armour = c.mine;
            match.tank(1).armour = c.theirs;
            // Straight on the way to the target, and an effect that changes nothing.
            auto pickup = std::make_shared<Pickup>(TwoFloats{640.0f, 560.0f}, L"");
            match.state->world().pickups.push_back(pickup);
            match.state->world().collidables.push_back(pickup);
            match.state->setComputerPlayer(0, level);
            match.updates(600);
            EXPECT_EQ(pickup->collected, c.collects);
        }
    }
}

TEST(ComputerPlayer, ChoosesItsTargetByThreatOpportunityAndWhoIsGettingAhead) {
    // Seat order must not decide between two equally good enemies (the tanks between two others would all go
    // for the lower seat); an enemy with its gun on this tank, a hurt one, a clearly nearer one and one that is
    // getting ahead of everybody and one shooting at another while nobody shoots at it are each preferred; a nearly
    // dead one is finished before the leader is chased.
    constexpr int kEither = -1;
    constexpr int kNobody = -1;
    const TwoFloats spare{100.0f, 660.0f};
    const struct {
        const char* name;
        std::array<TwoFloats, 4> at;
        std::array<float, 4> armour;
        int aimer;
        int expected;
    } cases[] = {
        {"two equal neighbours", {{{440, 380}, {640, 380}, {840, 380}, spare}}, {{1, 1, 1, 1}}, kNobody, kEither},
        {"the one whose gun is on it", {{{440, 380}, {640, 380}, {840, 380}, spare}}, {{1, 1, 1, 1}}, 2, 2},
        {"the hurt one", {{{440, 380}, {640, 380}, {840, 380}, spare}}, {{0.6f, 1, 1, 1}}, kNobody, 0},
        {"the clearly nearer one", {{{440, 380}, {640, 380}, {840, 380}, {640, 250}}}, {{1, 1, 1, 1}}, kNobody, 3},
        {"the one getting ahead", {{{440, 380}, {640, 380}, {840, 380}, spare}}, {{0.7f, 0.7f, 1, 0.7f}}, kNobody, 2},
        // Its neighbour below stands with its gun down, on nobody.
        {"the one shooting another unopposed",
         {{{440, 380}, {640, 380}, {840, 380}, {840, 600}}},
         {{1, 1, 1, 1}},
         kNobody,
         2},
        {"the nearly dead one before the leader",
         {{{440, 380}, {640, 380}, {840, 380}, spare}},
         {{0.1f, 1, 1, 1}},
         kNobody,
         0},
    };
    const float down = facingAlong(0.0f, 1.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<int, 4> chosen{};
        constexpr int kSeeds = 40;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            MatchFixture match(4, seed);
            match.state->world().walls.clear();
            for (size_t i = 0; i < 4; ++i) {
                match.tank(i).setPosition(c.at[i], true);
                match.tank(i).angle = down;
                match.tank(i).armour = c.armour[i];
            }
            if (c.aimer != kNobody) {
                const TwoFloats from = c.at[static_cast<size_t>(c.aimer)];
                match.tank(static_cast<size_t>(c.aimer)).angle = facingAlong(640.0f - from.x, 380.0f - from.y);
            }
            match.state->setComputerPlayer(1, ComputerLevel::Normal);
            match.updates(1);
            const int target = match.state->getComputerPlayer(1)->getTarget();
            ASSERT_GE(target, 0);
            ++chosen[static_cast<size_t>(target)];
        }
        if (c.expected != kEither) {
            EXPECT_EQ(chosen[static_cast<size_t>(c.expected)], kSeeds);
            continue;
        }
        // The two neighbours at equal distance, each taken about half the time.
        EXPECT_EQ(chosen[0] + chosen[2], kSeeds);
        EXPECT_GE(chosen[0], kSeeds / 4);
        EXPECT_GE(chosen[2], kSeeds / 4);
    }
}

TEST(ComputerPlayer, DodgesASingleStraightShotByLevel) {
    // A person fires once from 300 px at a computer player standing in the open, from eight directions at
    // several moments. The hard player sees every such shot coming and gets out of its way; the normal one
    // now and then; the easy one never tries. (ai_tournament --dodge measures the same over many more shots.)
    constexpr int kMoments = 4;
    const AiSeat seats[] = {AiSeat::Easy, AiSeat::Normal, AiSeat::Hard};
    int hitsByLevel[3] = {0, 0, 0};
    int dodgesByLevel[3] = {0, 0, 0};
    for (int level = 0; level < 3; ++level) {
        for (int direction = 0; direction < 8; ++direction) {
            for (int moment = 0; moment < kMoments; ++moment) {
                // It settles to fighting the shooter first, for a while that differs from shot to shot.
                const float angle = static_cast<float>(direction) * 0.7853982f + 0.3f;
                const ShotOutcome outcome =
                    fireSingleShot(100 + direction * kMoments + moment, seats[level], angle, 30 + 11 * moment);
                hitsByLevel[level] += outcome.hit ? 1 : 0;
                dodgesByLevel[level] += outcome.dodged ? 1 : 0;
            }
        }
    }
    const int shots = 8 * kMoments;
    EXPECT_GE(hitsByLevel[0], shots * 8 / 10) << "easy";
    EXPECT_EQ(dodgesByLevel[0], 0) << "easy";
    EXPECT_LT(hitsByLevel[1], hitsByLevel[0]) << "normal";
    EXPECT_GT(hitsByLevel[1], hitsByLevel[2]) << "normal";
    EXPECT_LE(hitsByLevel[2], shots * 2 / 10) << "hard";
}

TEST(ComputerPlayer, FourNormalPlayersLayMinesEarlyInAMatch) {
    // The first match of a new player: nobody touches anything, and mines must show up within 12 seconds.
    MatchFixture match(4);
    for (int i = 0; i < 4; ++i) match.state->setComputerPlayer(i, ComputerLevel::Normal);
    size_t most = 0;
    for (int i = 0; i < 12 * 60; ++i) {
        match.state->update();
        most = std::max(most, match.state->world().mines.size());
    }
    EXPECT_GT(most, 0u);
}

TEST(ComputerPlayer, EveryLevelBeatsAnIdleTank) {
    const AiSeat seats[] = {AiSeat::Easy, AiSeat::Normal, AiSeat::Hard};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const AiMatchResult result = playAiMatch(3 + i, seats[i], AiSeat::Idle, L"OriginalGenerator", 5 * 3600);
        EXPECT_EQ(result.winner, 0);
    }
}

TEST(ComputerPlayer, AnUnplayedTankIsTheFirstToGo) {
    // A seat nobody plays (a person who stepped away) must not hold up the first match: left alive into
    // turn-based play, every one of its turns would keep the others waiting.
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        int firstDead = -1;
        playAiLineup(seed, {AiSeat::Normal, AiSeat::Normal, AiSeat::Idle, AiSeat::Normal}, L"OriginalGenerator",
                     90 * 60, 0, nullptr, [&](const GamePlayState& state, int) {
                         for (size_t i = 0; i < state.world().tanks.size() && firstDead < 0; ++i) {
                             if (state.world().tanks[i]->isDead()) firstDead = static_cast<int>(i);
                         }
                     });
        EXPECT_EQ(firstDead, 2);
    }
}

TEST(ComputerPlayer, TakesATankThatNeitherTurnsNorDrivesForUnplayed) {
    // The tank watched stands with its gun on a third one. Tapping its fire key now and then is no play, though
    // every shot goes at someone; keeping up the fire at someone is, and so is a turn now and then.
    const struct {
        const char* name;
        int pressEvery; ///< updates between presses, 0 for none
        const wchar_t* control;
        int holdFor; ///< updates each press is held
        bool unplayed;
    } cases[] = {
        {"nothing pressed", 0, L"Primary", 0, true},
        {"fire tapped every 2 s", 120, L"Primary", 1, true},
        {"fire held", 1, L"Primary", 1000, false},
        {"a turn every 2 s", 120, L"Left", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatchFixture match(3);
        match.state->world().walls.clear();
        match.tank(0).setPosition({300.0f, 380.0f}, true);
        match.tank(1).setPosition({640.0f, 380.0f}, true);
        match.tank(2).setPosition({640.0f, 600.0f}, true);
        match.tank(1).angle = facingAlong(0.0f, 1.0f);
        match.state->setComputerPlayer(0, ComputerLevel::Easy);
        const std::wstring action = std::wstring(L"P2") + c.control;
        for (int update = 0; update < 600; ++update) {
            if (c.pressEvery > 0 && update % c.pressEvery == 0) match.state->keyPressed(action, L"", 0);
            if (c.pressEvery > 0 && update % c.pressEvery == c.holdFor) match.state->keyReleased(action, L"", 0);
            match.updates(1);
        }
        ASSERT_FALSE(match.tank(2).isDead());
        EXPECT_EQ(match.state->getComputerPlayer(0)->takesForUnplayed(1), c.unplayed);
    }
}

TEST(ComputerPlayer, TakesATankWhoseTurnsPassWithoutItsPlayerForUnplayed) {
    // In turn-based play every tank but one stands still by rule, so stillness tells nothing; a turn whose wait
    // runs out with nothing pressed does. A player who presses when the turn comes is there, however little
    // the tank then does, and one who comes back after missing a turn is there again.
    const struct {
        const char* name;
        int pressFrom; ///< the first of player 2's turns on which fire is pressed, 0 for none
        bool everUnplayed;
        bool unplayedAtEnd;
    } cases[] = {
        {"nobody comes", 0, true, true},
        {"fire pressed as each turn comes", 1, false, false},
        {"back after missing the first turn", 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatchFixture match(3);
        match.state->setComputerPlayer(0, ComputerLevel::Easy);
        match.state->setComputerPlayer(2, ComputerLevel::Easy);
        match.state->world().startTurnBasedMode();
        const MatchWorld& world = match.state->world();
        int turns = 0;
        bool wasCurrent = false;
        bool everUnplayed = false;
        // Three of player 2's turns, each at most the wait, the turn and the pause, with the others' between.
        for (int update = 0; update < 4000 && turns < 4; ++update) {
            const bool current = world.currentTurn == 1;
            if (current && !wasCurrent) ++turns;
            wasCurrent = current;
            const bool waiting = current && world.turnTime == 0 && world.turnPause == 0;
            if (c.pressFrom > 0 && turns >= c.pressFrom && waiting) match.state->keyPressed(L"P2Primary", L"", 0);
            match.updates(1);
            match.state->keyReleased(L"P2Primary", L"", 0);
            everUnplayed = everUnplayed || match.state->getComputerPlayer(0)->takesForUnplayed(1);
        }
        ASSERT_EQ(turns, 4);
        ASSERT_FALSE(match.tank(1).isDead());
        EXPECT_EQ(everUnplayed, c.everUnplayed);
        EXPECT_EQ(match.state->getComputerPlayer(0)->takesForUnplayed(1), c.unplayedAtEnd);
    }
}

TEST(ComputerPlayer, AnUnplayedTankGoesFirstInTurnBasedPlayAndTheMatchEnds) {
    // Each round an unplayed tank lives costs the longest wait a turn has: wherever it stands, it must go
    // first, and the match must end instead of running on a turn at a time. No pickups, so that no effect
    // (armour growing back, most of all) decides it instead.
    for (const size_t idle : {size_t{0}, size_t{3}}) {
        for (int seed = 1; seed <= 2; ++seed) {
            SCOPED_TRACE(testing::Message() << "idle seat " << idle + 1 << ", seed " << seed);
            std::vector<AiSeat> seats(4, AiSeat::Normal);
            seats[idle] = AiSeat::Idle;
            int firstDead = -1;
            const AiMatchResult result =
                playAiLineup(seed, seats, L"NullGenerator", 15 * 3600, 0, nullptr,
                             [&](const GamePlayState& state, int) {
                                 for (size_t i = 0; i < state.world().tanks.size() && firstDead < 0; ++i) {
                                     if (state.world().tanks[i]->isDead()) firstDead = static_cast<int>(i);
                                 }
                             },
                             {L"Turn-based mode!"});
            EXPECT_FALSE(result.timedOut);
            EXPECT_EQ(firstDead, static_cast<int>(idle));
        }
    }
}

TEST(ComputerPlayer, PressesOnWhenArmourStopsFallingAndEndsARegeneratingMatch) {
    // With armour growing back as fast as one gun takes it off, keeping a safe range never ends the match:
    // the players must close in and take the pickups that change the rules.
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        bool pressed = false;
        const AiMatchResult result =
            playAiLineup(seed, {AiSeat::Normal, AiSeat::Normal}, L"OriginalGenerator", 5 * 3600, 0, nullptr,
                         [&](const GamePlayState& state, int) {
                             for (int i = 0; i < 2; ++i) {
                                 const ComputerPlayer* computer = state.getComputerPlayer(i);
                                 pressed = pressed || (computer && computer->isPressing());
                             }
                         },
                         {L"Regenerating armour!"});
        EXPECT_FALSE(result.timedOut);
        EXPECT_TRUE(pressed);
    }
}
