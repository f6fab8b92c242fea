/*
 * Tests one tank's behaviour in a MatchFixture: acceleration, firing rate, dispensers and recoil,
 * pushes between tanks, armour loss with its "Killed by" line, and the controls. The step helper
 * runs just one tank's movement and then its weapons, so timings are counted in exact updates with
 * nothing else moving. hudLine scans the world's event list for the last HUD text sent to a
 * player.
 */
#include <gtest/gtest.h>

#include "src/game/Bullet.h"
#include "src/game/Mine.h"
#include "src/game/PrimaryDispensers.h"
#include "src/game/ShockwaveEntity.h"
#include "src/game/creatures/Bee.h"
#include "src/game/creatures/Zombie.h"
#include "tests/support/MatchFixture.h"
#include "src/game/MatchScreen.h"

namespace {
/// The last "Killed by" line the world sent for that player since the test began; none gives an empty line.
MatchEvent hudLine(MatchFixture& match, int player) {
    MatchEvent last;
    // White with empty text, so a test can compare text even when no line was sent.
    last.colour = {1.0f, 1.0f, 1.0f};
    for (const MatchEvent& event : match.state->world().getEvents()) {
        if (event.kind == MatchEvent::Kind::HudText && event.player == player) last = event;
    }
    return last;
}

/// One update of a single tank without the rest of the world.
void step(MatchFixture& match, Tank& tank) {
    // Movement runs before weapons in each step, so a shot leaves from the position reached in
    // that update.
    tank.updateMovement(match.state->world(), match.state->world().getTopLeft(), match.state->world().getBottomRight());
    tank.updateWeapons(match.state->world(), match.state->world().getTopLeft(), match.state->world().getBottomRight());
}
} // namespace

TEST(Tank, ReachesFullSpeedAfterSeventyFiveUpdates) {
    MatchFixture match;
    Tank& tank = match.tank(0);
    tank.keyDown(L"Forward");
    // 25 steps of 0.04 while the gap exceeds 1, then 50 of 0.02; the single-precision sum
    // falls a hair short, and the next update lands exactly on the target.
    for (int update = 0; update < 25; ++update) step(match, tank);
    EXPECT_NEAR(tank.speed, -1.0f, 1e-5f);
    for (int update = 0; update < 50; ++update) step(match, tank);
    EXPECT_NEAR(tank.speed, -2.0f, 1e-5f);
    step(match, tank);
    EXPECT_EQ(tank.speed, -2.0f);
    EXPECT_LT(tank.y, 624.0f) << "forward drives up the screen from the bottom row";
}

TEST(Tank, HeldPrimaryFiresOnceEveryTwentyOneUpdates) {
    MatchFixture match;
    Tank& tank = match.tank(0);
    tank.keyDown(L"Primary");
    std::vector<int> shots;
    for (int update = 0; update < 64; ++update) {
        const size_t before = match.state->world().bullets.size();
        step(match, tank);
        if (match.state->world().bullets.size() > before) shots.push_back(update);
    }
    // The first shot comes on update 0 and then every 21 updates, so 64 updates hold exactly four
    // shots.
    EXPECT_EQ(shots, (std::vector<int>{0, 21, 42, 63}));
    const Bullet& bullet = *match.state->world().bullets.front();
    EXPECT_EQ(bullet.ownerName, L"Player1");
    // The tank starts at y 624 facing up, and the bullet appears 22 above its centre.
    EXPECT_FLOAT_EQ(bullet.y, 624.0f - 22.0f) << "the shot leaves the tank's rim";
}

TEST(Tank, DispensersAddUpAndCardinalOrEightWayStopTheRecoil) {
    MatchFixture match;
    Tank& tank = match.tank(0);
    tank.addDispenser(std::make_shared<ThreeWayDispenser>());
    tank.keyDown(L"Primary");
    step(match, tank);
    EXPECT_EQ(match.state->world().bullets.size(), 3u);
    // A three-way dispenser fires 3 bullets and still pushes the tank back.
    EXPECT_NE(tank.push.y, 0.0f);

    MatchFixture other;
    Tank& many = other.tank(0);
    many.addDispenser(std::make_shared<ThreeWayDispenser>());
    many.addDispenser(std::make_shared<EightWayDispenser>());
    many.keyDown(L"Primary");
    step(other, many);
    // Three-way plus eight-way fire 3 + 8 = 11 bullets, and the eight-way cancels the push
    // entirely.
    EXPECT_EQ(other.state->world().bullets.size(), 11u);
    EXPECT_EQ(many.push.x, 0.0f);
    EXPECT_EQ(many.push.y, 0.0f);
}

TEST(Tank, TouchingTanksArePushedApartWithAFlash) {
    MatchFixture match;
    Tank& a = match.tank(0);
    Tank& b = match.tank(1);
    a.setPosition({400, 400}, true);
    b.setPosition({420, 400}, true);
    std::shared_ptr<Collidable> other = match.state->world().tanks[1];
    EXPECT_TRUE(a.collide(other, match.state->world()));
    // Tanks 20 apart overlap. With recoil, a ends 33.5 from b with a knockback of -6, and collide
    // reports true.
    EXPECT_FLOAT_EQ(a.x, 420.0f - 33.5f);
    EXPECT_FLOAT_EQ(a.knockback.x, -6.0f);

    a.setPosition({400, 400}, true);
    a.knockback = {0, 0};
    a.setNoRecoil(true);
    EXPECT_FALSE(a.collide(other, match.state->world()));
    // Without recoil, a is only separated to 32, two radii of 16, with no knockback, and collide
    // reports false.
    EXPECT_FLOAT_EQ(a.x, 420.0f - 32.0f);
    EXPECT_FLOAT_EQ(a.knockback.x, 0.0f);
}

TEST(Tank, ArmourReachingExactlyZeroWritesNoKilledByLine) {
    MatchFixture match;
    Tank& tank = match.tank(0);
    std::shared_ptr<Collidable> bullet =
        std::make_shared<Bullet>(TwoFloats{0, 0}, TwoFloats{1, 0}, ThreeFloats{1, 0.45f, 0.45f}, L"Player2");
    tank.armour = 0.02f;
    tank.collide(bullet, match.state->world());
    // The hit takes exactly 0.02, landing on 0, which does not yet count as a kill.
    EXPECT_EQ(tank.armour, 0.0f);
    EXPECT_TRUE(hudLine(match, 0).text.empty());
    tank.collide(bullet, match.state->world());
    // The next hit goes below zero and writes the line, in the colour of the bullet that hit.
    EXPECT_EQ(hudLine(match, 0).text, L"Killed by Player2");
    EXPECT_FLOAT_EQ(hudLine(match, 0).colour.y, 0.45f);
}

TEST(Tank, TheKillingHitNamesItsMakerAndEarlierHitsWriteNothing) {
    const ThreeFloats green{0.4f, 0.9f, 0.4f};
    RandomStream random;
    const struct {
        std::shared_ptr<Collidable> killer;
        const wchar_t* line;
    } cases[] = {
        {std::make_shared<Bullet>(TwoFloats{0, 0}, TwoFloats{1, 0}, green, L"Player2"), L"Killed by Player2"},
        {std::make_shared<Mine>(TwoFloats{0, 0}, L"Player3", green), L"Killed by Player3"},
        {std::make_shared<ShockwaveEntity>(TwoFloats{0, 0}, green), L"Killed by Shockwave"},
        {std::make_shared<Bee>(TwoFloats{0, 0}, green, random), L"Killed by bee"},
        {std::make_shared<Zombie>(TwoFloats{0, 0}, green, random), L"Killed by zombie"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.line)));
        MatchFixture match;
        Tank& tank = match.tank(0);
        std::shared_ptr<Collidable> killer = c.killer;
        tank.armour = 1.0f;
        // A hit at full armour must damage without writing a line; the second hit at 0.001 armour
        // kills and names its maker.
        tank.collide(killer, match.state->world());
        EXPECT_LT(tank.armour, 1.0f);
        EXPECT_TRUE(hudLine(match, 0).text.empty());
        tank.armour = 0.001f;
        tank.collide(killer, match.state->world());
        EXPECT_EQ(hudLine(match, 0).text, c.line);
        EXPECT_FLOAT_EQ(hudLine(match, 0).colour.y, 0.9f);
    }
}

TEST(Tank, ControlsSteerAndTheJoystickHasADeadZone) {
    MatchFixture match;
    Tank& tank = match.tank(0);
    tank.keyDown(L"Left");
    tank.keyDown(L"Right");
    // With both Left and Right held, Right's +0.04 is what remains; releasing Right leaves Left's
    // -0.04.
    EXPECT_FLOAT_EQ(tank.turnSpeed, 0.04f);
    tank.keyUp(L"Right");
    EXPECT_FLOAT_EQ(tank.turnSpeed, -0.04f);
    tank.keyUp(L"Left");
    EXPECT_EQ(tank.turnSpeed, 0.0f);
    EXPECT_FALSE(tank.hasInput());
    tank.axis(L"Forward", 0.15f);
    // 0.15 lies inside the dead zone, so the target speed stays 0; a full stick then gives 2.
    EXPECT_EQ(tank.targetSpeed, 0.0f);
    tank.axis(L"Forward", 1.0f);
    EXPECT_FLOAT_EQ(tank.targetSpeed, 2.0f);
    tank.setMineDiarrhea(true);
    tank.axis(L"Forward", 0.0f);
    tank.keyDown(L"Secondary");
    // With mine diarrhea on and the stick centred, holding Secondary still leaves the tank
    // reporting no input.
    EXPECT_FALSE(tank.hasInput()) << "with mine diarrhea the secondary control does not count";
}
