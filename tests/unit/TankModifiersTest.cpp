/*
 * Checks the modifiers that change tanks, applied by name through the play state on an OpenMatch.
 * An OpenMatch is an arena with its walls removed and the tanks parked in corners, so nothing
 * collides unless a test sets it up. Most tests apply a modifier, then drive one tank directly
 * through collide, updateWeapons or its controls, and compare fields with exact numbers. Repeated
 * applications find each modifier's limit. Dead tanks are included to show that modifiers still
 * reach them while random picks pass over them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "src/game/Mine.h"
#include "src/game/Puddle.h"
#include "src/game/ShockwaveEntity.h"
#include "src/game/Wall.h"
#include "src/game/creatures/Bee.h"
#include "src/game/modifiers/tanks/SwapTankPositions.h"
#include "tests/support/MatchFixture.h"

namespace {

/// A match without the arena's walls, its tanks standing still in three corners.
struct OpenMatch : MatchFixture {
    explicit OpenMatch(int players = 3) : MatchFixture(players) {
        state->world().walls.clear();
        // Tank i takes parking[i], and there are four spots, so the fixture supports one to four
        // players.
        const TwoFloats parking[4] = {{200, 600}, {1000, 200}, {1000, 600}, {200, 200}};
        for (size_t i = 0; i < state->world().tanks.size(); ++i) tank(i).setPosition(parking[i], true);
    }
    void apply(const std::wstring& name, int times = 1) {
        // applyModifierByName returns the name it applied, so comparing it with the request
        // catches an unknown or misspelt name.
        for (int i = 0; i < times; ++i) ASSERT_EQ(state->applyModifierByName(name), name);
    }
    void weaponsStep(Tank& t) {
        // Runs only the weapons part of a tank's update, which is where these tests see armour
        // regenerate and the kamikaze cooldown run.
        t.updateWeapons(state->world(), state->world().getTopLeft(), state->world().getBottomRight());
    }
};

// True when every trail point equals p, so the trail was reset onto that spot; an empty trail also
// gives true.
bool trailAt(const Tank& tank, TwoFloats p) {
    for (const TwoFloats& point : tank.trailPoints) {
        if (point.x != p.x || point.y != p.y) return false;
    }
    return true;
}

} // namespace

TEST(TankModifiers, RatesAndSpeedRiseInStepsUpToTheirLimitsOnEveryTankAliveOrDead) {
    struct Case {
        const wchar_t* name;
        std::function<float(const Tank&)> value;
        std::vector<float> steps;
    };
    const Case cases[] = {
        {L"Increase primary rate!", [](const Tank& t) { return t.primaryInterval; }, {18, 16, 14, 12, 10, 8, 6, 6, 6}},
        {L"Increase secondary rate!", [](const Tank& t) { return t.secondaryInterval; }, {152, 112, 72, 32, 32}},
        {L"Increase speed!", [](const Tank& t) { return t.maxSpeed; }, {3, 4, 5, 6, 7, 8, 8}},
    };
    for (const Case& c : cases) {
        OpenMatch match;
        // The dead tank is still checked after every step below.
        match.tank(2).die();
        // Each application moves the value by a fixed step until a limit. For example, the primary
        // interval goes 18, 16 … 6 and then stays at 6, while the secondary interval falls by 40
        // from 152 to 32.
        for (float expected : c.steps) {
            match.apply(c.name);
            for (const auto& tank : match.state->world().tanks) EXPECT_EQ(c.value(*tank), expected) << c.name;
        }
    }
}

TEST(TankModifiers, SpeedStepKeepsFullThrottleAndFullTurnAtTheNewLimit) {
    OpenMatch match;
    Tank& flatOut = match.tank(0);
    flatOut.keyDown(L"Forward");
    flatOut.keyDown(L"Right");
    Tank& gentle = match.tank(1);
    gentle.axis(L"Forward", -0.6f);
    gentle.axis(L"Left", -0.6f);
    // Taken before the step: a partial stick input must keep its target and turn rate after the
    // step.
    const float gentleTarget = gentle.targetSpeed;
    const float gentleTurn = gentle.turnSpeed;

    match.apply(L"Increase speed!");
    // At full throttle the target follows the new top speed of 3 at once. It is negative because
    // forward is toward negative y. The turn rate scales with it, to 3 × 0.02.
    EXPECT_EQ(flatOut.targetSpeed, -3.0f);
    EXPECT_FLOAT_EQ(flatOut.turnSpeed, 3.0f * 0.02f);
    EXPECT_EQ(gentle.targetSpeed, gentleTarget) << "below full speed the controls pick up the new limit later";
    EXPECT_EQ(gentle.turnSpeed, gentleTurn);
}

TEST(TankModifiers, GiantTanksTurnHalfAsFastAndAreBlockedAtTwiceTheRadius) {
    OpenMatch match;
    match.apply(L"Giant tanks!");
    Tank& tank = match.tank(0);
    EXPECT_EQ(tank.radius, 32.0f);
    EXPECT_EQ(tank.backImage, L"BigTankBack");
    EXPECT_EQ(tank.lineImage, L"BigTankLine");
    for (float width : tank.trailWidths) EXPECT_EQ(width, 64.0f);
    tank.keyDown(L"Right");
    // 0.02 is half the 0.04 a normal tank turns at when Right is held.
    EXPECT_FLOAT_EQ(tank.turnSpeed, 0.01f * 2.0f);

    std::shared_ptr<Collidable> wall = std::make_shared<Wall>(TwoFloats{tank.x + 30.0f, tank.y});
    tank.collide(wall, match.state->world());
    // A wall 30 away overlaps the larger tank, which is pushed back until the centres are 32 + 18
    // apart: the new radius plus 18 for the wall.
    EXPECT_FLOAT_EQ(wall->x - tank.x, 32.0f + 18.0f);
}

TEST(TankModifiers, FlagsReachEveryTankAndRegenerationStopsAtOne) {
    OpenMatch match;
    match.tank(1).die();
    for (const wchar_t* name : {L"Regenerating armour!", L"No recoil!", L"Kamikaze tanks!"}) match.apply(name);
    for (const auto& tank : match.state->world().tanks) {
        EXPECT_EQ(tank->armourRegeneration, 0.001f);
        EXPECT_TRUE(tank->noRecoil);
        EXPECT_TRUE(tank->kamikaze);
    }
    Tank& tank = match.tank(0);
    tank.armour = 0.5f;
    match.weaponsStep(tank);
    // Each weapons step adds 0.001, so 0.5 becomes 0.501.
    EXPECT_FLOAT_EQ(tank.armour, 0.501f);
    tank.armour = 0.9995f;
    match.weaponsStep(tank);
    // 0.9995 + 0.001 would pass 1, and it is clamped to exactly 1.
    EXPECT_EQ(tank.armour, 1.0f);
}

TEST(TankModifiers, AKamikazeTankLosesAQuarterAtMostOnceASecond) {
    OpenMatch match;
    match.apply(L"Kamikaze tanks!");
    Tank& tank = match.tank(0);
    std::shared_ptr<Collidable> other = match.state->world().tanks[1];
    // Touching the other tank every update for 120 updates costs 0.25 only twice: once on update 0
    // and once after the cooldown. Armour ends at 0.5, and each loss leaves a shockwave in the
    // tank's colour.
    for (int update = 0; update < 120; ++update) {
        tank.collide(other, match.state->world());
        match.weaponsStep(tank);
        if (update == 0) {
            EXPECT_FLOAT_EQ(tank.armour, 0.75f);
        }
    }
    EXPECT_FLOAT_EQ(tank.armour, 0.5f);
    ASSERT_EQ(match.state->world().shockwaves.size(), 2u);
    EXPECT_EQ(match.state->world().shockwaves[0]->getColour().x, tank.colour.x);
}

TEST(TankModifiers, PinballKicksOffWallsByTheContactAndOnlyOffWallsWithoutRecoil) {
    struct Case {
        const char* what;
        TwoFloats wallOffset;
        TwoFloats kick;
    };
    // Facing down (+y): pushed straight out when the contact normal points far from the facing,
    // otherwise thrown along the facing mirrored on the contact.
    const Case cases[] = {{"wall ahead", {0, 30}, {0, -12}},
                          {"wall on the left", {-30, 0}, {12, 0}},
                          {"wall on the right", {30, 0}, {0, 16}},
                          {"wall behind", {0, -30}, {0, -16}}};
    for (const Case& c : cases) {
        OpenMatch match;
        match.apply(L"Pinball mode!");
        Tank& tank = match.tank(0);
        // Angle 0 faces down (+y). A new match for each case means knockback starts at zero;
        // pushed-out kicks come out at 12 and mirrored ones at 16.
        tank.angle = 0.0f;
        std::shared_ptr<Collidable> wall =
            std::make_shared<Wall>(TwoFloats{tank.x + c.wallOffset.x, tank.y + c.wallOffset.y});
        tank.collide(wall, match.state->world());
        EXPECT_NEAR(tank.knockback.x, c.kick.x, 1e-4f) << c.what;
        EXPECT_NEAR(tank.knockback.y, c.kick.y, 1e-4f) << c.what;
    }

    OpenMatch match;
    match.apply(L"Pinball mode!");
    Tank& tank = match.tank(0);
    std::shared_ptr<Collidable> field = std::make_shared<Puddle>(tank.getPosition());
    std::shared_ptr<Collidable> bee = std::make_shared<Bee>(tank.getPosition(), tank.colour, match.random());
    tank.collide(field, match.state->world());
    tank.collide(bee, match.state->world());
    // A puddle and a bee both touch the tank but give no kick, because pinball reacts to walls.
    EXPECT_EQ(tank.knockback.x, 0.0f);
    EXPECT_EQ(tank.knockback.y, 0.0f);

    match.apply(L"No recoil!");
    std::shared_ptr<Collidable> other = match.state->world().tanks[1];
    match.tank(1).setPosition({tank.x + 20.0f, tank.y}, true);
    tank.collide(other, match.state->world());
    EXPECT_EQ(tank.knockback.x, 0.0f) << "without recoil another tank is only an obstacle";
    std::shared_ptr<Collidable> wall = std::make_shared<Wall>(TwoFloats{tank.x, tank.y + 30.0f});
    tank.collide(wall, match.state->world());
    // Even with No recoil, a wall still kicks, while another tank only blocks.
    EXPECT_NE(tank.knockback.y, 0.0f);
}

TEST(TankModifiers, SwapTradesPlacesWithALivingTankAndStopsWhenNoneIsLeft) {
    OpenMatch match;
    auto& state = *match.state;
    match.apply(L"Secondary swap positions!");
    const TwoFloats start = match.tank(0).getPosition();
    state.keyPressed(L"P1Secondary", L"q", 0);
    state.update();
    ASSERT_EQ(state.world().mines.size(), 1u);
    EXPECT_EQ(state.world().mines[0]->x, start.x) << "the mine stays where it was laid";
    // The random pick chose whichever of tanks 1 and 2 now stands at the starting x.
    const size_t partner = match.tank(1).getPosition().x == start.x ? 1 : 2;
    EXPECT_EQ(match.tank(partner).getPosition().y, start.y);
    // Both trails are reset onto the spots their tanks now occupy.
    EXPECT_TRUE(trailAt(match.tank(partner), start));
    EXPECT_NE(match.tank(0).getPosition().x, start.x);
    EXPECT_TRUE(trailAt(match.tank(0), match.tank(0).getPosition()));

    // Dead tanks are skipped whatever the draw.
    match.tank(1).die();
    SwapTankPositionsTrigger swap;
    for (int32_t seed = 0; seed < 12; ++seed) {
        // With tank 1 dead, tank 2 is the only partner, so for every counter tanks 0 and 2 must
        // trade places, back and forth across the seeds.
        match.state->world().randomStream().counter = seed;
        const TwoFloats mine = match.tank(0).getPosition();
        const TwoFloats theirs = match.tank(2).getPosition();
        swap.onSecondary(match.tank(0), state.world());
        EXPECT_EQ(match.tank(0).x, theirs.x) << seed;
        EXPECT_EQ(match.tank(2).x, mine.x) << seed;
    }

    // The last tank alive has nobody to swap with.
    match.tank(2).die();
    const TwoFloats alone = match.tank(0).getPosition();
    // With no living partner, the secondary leaves the tank exactly where it is.
    swap.onSecondary(match.tank(0), state.world());
    EXPECT_EQ(match.tank(0).x, alone.x);
    EXPECT_EQ(match.tank(0).y, alone.y);
}

TEST(TankModifiers, TurboDashesFourteenPixelsFallingLinearlyAfterEachMine) {
    OpenMatch match;
    auto& state = *match.state;
    match.apply(L"Secondary turbo!");
    Tank& tank = match.tank(0);
    tank.setPosition({400, 200}, true);
    tank.angle = 0.0f;
    state.keyPressed(L"P1Secondary", L"q", 0);
    state.update();
    // The update that handles the press dashes 14 pixels along +y with no sideways drift.
    EXPECT_NEAR(tank.y, 214.0f, 1e-3f);
    EXPECT_EQ(tank.x, 400.0f);
    state.update();
    EXPECT_NEAR(tank.y, 214.0f + 29.0f / 30.0f * 13.0f + 1.0f, 1e-3f);
    // The dash goes on over a second update, but only the first one lays a mine.
    EXPECT_EQ(state.world().mines.size(), 1u);
}

TEST(TankModifiers, TurnBasedModeStartsWithALivingTank) {
    for (int32_t seed = 0; seed < 8; ++seed) {
        OpenMatch match(4);
        match.state->world().randomStream().counter = seed;
        for (size_t i : {0u, 1u, 3u}) match.tank(i).die();
        match.apply(L"Turn-based mode!");
        EXPECT_TRUE(match.state->world().turnBased);
        // Whatever the seed, with tanks 0, 1 and 3 dead, the first turn goes to tank 2, the only
        // one alive.
        EXPECT_EQ(match.state->world().currentTurn, 2) << seed;
    }
}
