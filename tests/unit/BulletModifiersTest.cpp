/*
 * Drives the bullet modifiers through a MatchFixture's state and world. The tests apply an effect
 * by name, fire bullets, and call collide, die, steer, update and a dispenser's fire directly,
 * then check positions, directions, colours, counts and ownership. Helpers build a plain red
 * bullet, read a direction's angle with atan2(x, y), and check that a modifier list holds exactly
 * one modifier of a given type. Every test builds its own fixture, so an effect applied in one
 * test never carries into another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "src/game/Bullet.h"
#include "src/game/Mine.h"
#include "src/game/PrimaryDispensers.h"
#include "src/game/Vector2.h"
#include "src/game/Wall.h"
#include "src/game/modifiers/bullets/BouncingBullet.h"
#include "src/game/modifiers/bullets/BulletExplodeDeath.h"
#include "src/game/modifiers/bullets/BulletMineDeath.h"
#include "src/game/modifiers/bullets/BulletShockwaveDeath.h"
#include "src/game/modifiers/bullets/BulletZombieDeath.h"
#include "src/game/modifiers/bullets/HomingBullet.h"
#include "src/game/modifiers/bullets/RetaliatingWalls.h"
#include "src/game/modifiers/bullets/SineBullet.h"
#include "src/game/modifiers/bullets/SpiralBullet.h"
#include "src/game/pickups/Pickup.h"
#include "tests/support/MatchFixture.h"
#include "src/game/MatchScreen.h"

namespace {
const ThreeFloats kRed{1.0f, 0.2f, 0.2f};

std::shared_ptr<Bullet> bulletAt(TwoFloats position, TwoFloats direction, const std::wstring& owner = L"Player1") {
    // The bullet is built directly and is not added to the world, so only bullets a modifier
    // spawns appear in world().bullets.
    return std::make_shared<Bullet>(position, direction, kRed, owner);
}

float angleOf(TwoFloats v) {
    // The arguments are swapped from the usual atan2(y, x), so +y has angle 0 and +x has angle
    // π/2.
    return std::atan2(v.x, v.y);
}

template <typename T, typename List>
bool holds(const List& list) {
    // Fails when the list is empty, holds two or more modifiers, or holds a single modifier of
    // another type.
    return list.size() == 1 && std::dynamic_pointer_cast<T>(list.front()) != nullptr;
}

void expectDirection(TwoFloats actual, TwoFloats expected, const char* what) {
    // A tolerance of 1e-5 per component allows for float rounding in trigonometry and
    // normalisation.
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}
} // namespace

TEST(BulletModifiers, EachEffectGivesLaterBulletsAFreshModifierOfItsOwn) {
    struct Case {
        const wchar_t* name;
        std::function<bool(const Bullet&)> carries;
    };
    const Case cases[] = {
        {L"Bouncing bullets!", [](const Bullet& b) { return holds<BouncingBullet>(b.collisionModifiers); }},
        {L"Retaliating walls!", [](const Bullet& b) { return holds<RetaliatingWalls>(b.collisionModifiers); }},
        {L"Exploding shots!", [](const Bullet& b) { return holds<BulletExplodeDeath>(b.deathModifiers); }},
        {L"Mine shots!", [](const Bullet& b) { return holds<BulletMineDeath>(b.deathModifiers); }},
        {L"Shockwave shots!", [](const Bullet& b) { return holds<BulletShockwaveDeath>(b.deathModifiers); }},
        {L"Zombie shots!", [](const Bullet& b) { return holds<BulletZombieDeath>(b.deathModifiers); }},
        {L"Homing shots!", [](const Bullet& b) { return holds<HomingBullet>(b.directionModifiers); }},
        {L"Tadpole shots!", [](const Bullet& b) { return holds<SineBullet>(b.directionModifiers); }},
        {L"Spiral shots!", [](const Bullet& b) { return holds<SpiralBullet>(b.directionModifiers); }},
    };
    for (const Case& c : cases) {
        MatchFixture match;
        auto& state = *match.state;
        // One bullet is fired before the effect and two after it, so index 0 must stay plain while
        // indices 1 and 2 each carry the modifier.
        state.world().firePrimary({640, 400}, {0, 1}, kRed, L"Player1");
        ASSERT_EQ(state.applyModifierByName(c.name), c.name);
        state.world().firePrimary({640, 400}, {0, 1}, kRed, L"Player1");
        state.world().firePrimary({640, 400}, {0, 1}, kRed, L"Player1");
        const Bullet& before = *state.world().bullets[0];
        EXPECT_TRUE(before.collisionModifiers.empty() && before.deathModifiers.empty() &&
                    before.directionModifiers.empty())
            << "a bullet fired earlier stays plain: " << c.name;
        EXPECT_TRUE(c.carries(*state.world().bullets[1])) << c.name;
        EXPECT_TRUE(c.carries(*state.world().bullets[2])) << c.name;
        // Modifiers keep per-bullet counters, so no two bullets share one.
        std::set<const void*> seen;
        for (size_t i = 1; i < 3; ++i) {
            const Bullet& b = *state.world().bullets[i];
            for (const auto& m : b.collisionModifiers) seen.insert(m.get());
            for (const auto& m : b.deathModifiers) seen.insert(m.get());
            for (const auto& m : b.directionModifiers) seen.insert(m.get());
        }
        // Two distinct modifier addresses across the two later bullets show that each got its own
        // instance; a shared instance would give a count of 1.
        EXPECT_EQ(seen.size(), 2u) << c.name;
    }
}

TEST(BulletModifiers, BouncingBulletReflectsOffTheWallAsACircleAndDiesAtTheFourthContact) {
    MatchFixture match;
    auto& state = *match.state;
    std::shared_ptr<Collidable> wall = std::make_shared<Wall>(TwoFloats{100, 100});
    // The bullet sits 40 below the wall's centre and heads straight at it, so the contact normal
    // is exactly its course reversed.
    auto bullet = bulletAt({100, 140}, {0, -1});
    bullet->addCollisionModifier(std::make_shared<BouncingBullet>());

    bullet->collide(wall, state.world());
    EXPECT_FALSE(bullet->spent);
    // After a bounce the bullet is immune for five updates, which lets it leave the wall instead
    // of hitting it again at once.
    EXPECT_EQ(bullet->noCollideTimer, 5);
    expectDirection(bullet->direction, {0, 1}, "straight at the centre comes straight back");

    // Immune for five updates: nothing spends it, and the collision pass skips it.
    std::shared_ptr<Collidable> tank = match.state->world().tanks[1];
    // While the timer runs, the bullet reports that it cannot collide with tanks, so the collision
    // pass does not pair them.
    EXPECT_FALSE(bullet->canCollideWith(EntityKind::Tank));
    bullet->collide(tank, state.world());
    EXPECT_FALSE(bullet->spent);
    for (int i = 0; i < 5; ++i)
        bullet->update(state.world().getTopLeft(), state.world().getBottomRight(), state.world());
    EXPECT_EQ(bullet->noCollideTimer, 0);
    EXPECT_TRUE(bullet->canCollideWith(EntityKind::Tank));

    // A glancing contact: the normal runs from the wall's centre through the bullet.
    bullet->setPosition({110, 110});
    bullet->direction = {1, 0};
    bullet->collide(wall, state.world());
    EXPECT_FALSE(bullet->spent);
    expectDirection(bullet->direction, {0, -1}, "reflected on the diagonal");

    // Clearing the timer by hand lets the next contact count at once instead of waiting out the
    // immunity.
    bullet->noCollideTimer = 0;
    bullet->collide(wall, state.world());
    EXPECT_FALSE(bullet->spent) << "third contact, third bounce";
    const TwoFloats lastDirection = bullet->direction;
    bullet->noCollideTimer = 0;
    bullet->collide(wall, state.world());
    EXPECT_TRUE(bullet->spent) << "fourth contact";
    // A contact that spends the bullet does not turn it, so its direction is left as before.
    expectDirection(bullet->direction, lastDirection, "a spent bullet keeps its course");
}

TEST(BulletModifiers, BouncingUndoesASilentStopSoTheLaterDeathHasItsEffects) {
    MatchFixture match;
    auto& state = *match.state;
    std::shared_ptr<Collidable> wall = std::make_shared<Wall>(TwoFloats{100, 100});
    auto bullet = bulletAt({100, 140}, {0, -1});
    bullet->addCollisionModifier(std::make_shared<BouncingBullet>());
    // A bounce clears both the spent and the silent marks, so a bullet stopped silently and then
    // bounced still runs its death modifiers when it finally dies.
    bullet->spendSilently();
    bullet->collide(wall, state.world());
    EXPECT_FALSE(bullet->spent);
    EXPECT_FALSE(bullet->silent);
}

TEST(BulletModifiers, BouncingBulletInAMatchComesBackFromAWall) {
    MatchFixture match;
    auto& state = *match.state;
    state.applyModifierByName(L"Bouncing bullets!");
    // The lowest wall of the top-left column, hit from below.
    const Wall& wall = *state.world().walls[5];
    state.world().firePrimary({wall.x, wall.y + 60}, {0, -1}, kRed, L"Player1");
    match.updates(20);
    ASSERT_EQ(state.world().bullets.size(), 1u);
    // The bullet is the only one in the world and now heads back along +y, past the point it was
    // fired from.
    expectDirection(state.world().bullets[0]->direction, {0, 1}, "bounced");
    EXPECT_GT(state.world().bullets[0]->y, wall.y + 60) << "back past its starting point";

    // The border wall, placed just outside the edge, sends it back the same way.
    state.world().firePrimary({100, 400}, {-1, 0}, kRed, L"Player1");
    const auto edgeShot = state.world().bullets.back();
    match.updates(30);
    // The edge shot is still in the list, so the border bounced it rather than removing it.
    EXPECT_NE(std::find(state.world().bullets.begin(), state.world().bullets.end(), edgeShot),
              state.world().bullets.end());
    expectDirection(edgeShot->direction, {1, 0}, "bounced off the left edge");
    EXPECT_GT(edgeShot->x, 100.0f);
}

TEST(BulletModifiers, RetaliatingWallFiresBackFromTheWallInTheArenaColours) {
    MatchFixture match;
    auto& state = *match.state;
    state.applyModifierByName(L"Homing shots!");
    std::shared_ptr<Collidable> wall = std::make_shared<Wall>(TwoFloats{640, 400});
    auto strike = [&] {
        auto bullet = bulletAt({660, 400}, {-1, 0});
        bullet->addCollisionModifier(std::make_shared<RetaliatingWalls>());
        bullet->collide(wall, state.world());
        return bullet;
    };
    // The retaliating wall does not save the struck bullet: it is spent and the wall's answer is a
    // new bullet in the world.
    EXPECT_TRUE(strike()->spent) << "the struck bullet still dies";
    ASSERT_EQ(state.world().bullets.size(), 1u);
    const Bullet& answer = *state.world().bullets[0];
    // The answer starts 32 beyond the wall's centre at 640, along the direction from the centre
    // toward the struck bullet at 660, which is (1, 0).
    EXPECT_FLOAT_EQ(answer.x, 672.0f);
    EXPECT_FLOAT_EQ(answer.y, 400.0f);
    expectDirection(answer.direction, {1, 0}, "away from the wall's centre");
    EXPECT_EQ(answer.ownerName, L"Wall");
    // The colour blends accent A into accent B by the struck point's x over the area width: t =
    // 660 / width.
    const float t = 660.0f / state.getAreaSize().x;
    const ThreeFloats& a = state.arena.accentColourA;
    const ThreeFloats& b = state.arena.accentColourB;
    EXPECT_NEAR(answer.colour.x, a.x + t * (b.x - a.x), 1e-5f);
    EXPECT_NEAR(answer.colour.y, a.y + t * (b.y - a.y), 1e-5f);
    EXPECT_NEAR(answer.colour.z, a.z + t * (b.z - a.z), 1e-5f);
    // Homing shots were applied above, yet the wall's answer carries no direction modifier until
    // recursiveShots is set.
    EXPECT_TRUE(answer.directionModifiers.empty()) << "plain without recursive shots";

    state.world().recursiveShots = true;
    strike();
    ASSERT_EQ(state.world().bullets.size(), 2u);
    EXPECT_TRUE(holds<HomingBullet>(state.world().bullets[1]->directionModifiers));
    // With bulletBudget at 0 the wall does not answer, so the budget caps how many answers are
    // fired.
    state.world().bulletBudget = 0;
    strike();
    EXPECT_EQ(state.world().bullets.size(), 2u) << "within the per-update budget";
}

TEST(BulletModifiers, ExplosionFansEightBulletsFromBehindAnOldEnoughBullet) {
    struct Case {
        TwoFloats direction;
        TwoFloats firstShot;
    };
    // The fan starts at the course mirrored in x: ahead for +y, backwards for +x.
    const Case cases[] = {{{0, 1}, {0, 1}}, {{1, 0}, {-1, 0}}, {{0, -1}, {0, -1}}};
    for (const Case& c : cases) {
        MatchFixture match;
        auto& state = *match.state;
        auto bullet = bulletAt({640, 400}, c.direction, L"Player3");
        BulletExplodeDeath explosion;
        // At age 15 nothing is fired; 16 is the youngest age tried that explodes.
        bullet->age = 15;
        explosion.onDeath(*bullet, state.world());
        EXPECT_TRUE(state.world().bullets.empty()) << "a young bullet does not explode";

        bullet->age = 16;
        explosion.onDeath(*bullet, state.world());
        ASSERT_EQ(state.world().bullets.size(), 8u);
        expectDirection(state.world().bullets[0]->direction, c.firstShot, "first of the fan");
        const float start = std::atan2(c.direction.x, c.direction.y);
        for (int k = 0; k < 8; ++k) {
            const Bullet& shot = *state.world().bullets[k];
            // 0.39269909 is π/8, so the eight shots step through 0 to 7π/8 from the start angle:
            // half a turn.
            const float a = start + 0.39269909f * static_cast<float>(k);
            expectDirection(shot.direction, {-std::sin(a), std::cos(a)}, "fan step");
            // Every shot starts 12 behind the dead bullet, against its course: for course (0, 1)
            // at (640, 400) that is (640, 388).
            EXPECT_FLOAT_EQ(shot.x, 640.0f - 12.0f * c.direction.x);
            EXPECT_FLOAT_EQ(shot.y, 400.0f - 12.0f * c.direction.y);
            EXPECT_EQ(shot.ownerName, L"Player3");
            // Shots keep the dead bullet's owner and colour.
            EXPECT_EQ(shot.colour.y, kRed.y);
        }
    }
}

TEST(BulletModifiers, RecursiveShotsGiveExplosionBulletsEveryEffectAgain) {
    MatchFixture match;
    auto& state = *match.state;
    for (const wchar_t* name : {L"Exploding shots!", L"Bouncing bullets!", L"Spiral shots!"}) {
        state.applyModifierByName(name);
    }
    state.world().firePrimary({640, 400}, {0, 1}, kRed, L"Player1");
    auto parent = state.world().bullets[0];
    parent->age = 20;
    // At age 20 the parent is old enough to explode, so dying adds a fan of eight: the parent plus
    // eight makes nine.
    parent->die(state.world());
    ASSERT_EQ(state.world().bullets.size(), 9u);
    // Without recursive shots the fan's bullets carry no modifiers of their own.
    EXPECT_TRUE(state.world().bullets[1]->deathModifiers.empty()) << "plain without recursive shots";

    ASSERT_EQ(state.applyModifierByName(L"Recursive shot properties!"), L"Recursive shot properties!");
    EXPECT_TRUE(state.world().recursiveShots);
    // The parent is still in the list and dies a second time, adding eight more bullets at indices
    // 9 to 16.
    parent->die(state.world());
    ASSERT_EQ(state.world().bullets.size(), 17u);
    for (size_t i = 9; i < 17; ++i) {
        const Bullet& child = *state.world().bullets[i];
        EXPECT_TRUE(holds<BulletExplodeDeath>(child.deathModifiers));
        ASSERT_TRUE(holds<BouncingBullet>(child.collisionModifiers));
        EXPECT_TRUE(holds<SpiralBullet>(child.directionModifiers));
        EXPECT_NE(child.collisionModifiers[0], parent->collisionModifiers[0]) << "fresh, not shared";
        // Each child's BouncingBullet is a new instance at the full count of 4 rather than the
        // parent's partly used one.
        EXPECT_EQ(std::static_pointer_cast<BouncingBullet>(child.collisionModifiers[0])->bouncesLeft, 4);
    }
}

TEST(BulletModifiers, MineAndZombieShotsLeaveNothingForABulletAZombieStopped) {
    for (const bool byZombie : {false, true}) {
        MatchFixture match;
        auto& state = *match.state;
        for (const wchar_t* name : {L"Mine shots!", L"Zombie shots!", L"Shockwave shots!"}) {
            state.applyModifierByName(name);
        }
        state.world().firePrimary({640, 400}, {0, 1}, kRed, L"Player2");
        Bullet& bullet = *state.world().bullets[0];
        // killedByZombie suppresses the mine and the zombie but not the shockwave, and the three
        // effects are checked together in both cases.
        bullet.killedByZombie = byZombie;
        const size_t creaturesBefore = state.world().creatures.size();
        bullet.die(state.world());
        EXPECT_EQ(state.world().mines.size(), byZombie ? 0u : 1u);
        EXPECT_EQ(state.world().creatures.size(), creaturesBefore + (byZombie ? 0u : 1u));
        EXPECT_EQ(state.world().shockwaves.size(), 1u) << "shockwaves do not care";
        if (!byZombie) {
            EXPECT_EQ(state.world().mines[0]->ownerName, L"Player2") << "the mine belongs to the shooter";
            EXPECT_EQ(state.world().creatures.back()->kind, EntityKind::Zombie);
            // The zombie appears at the bullet's position, x = 640.
            EXPECT_FLOAT_EQ(state.world().creatures.back()->x, 640.0f);
        }
    }
}

TEST(BulletModifiers, BulletSpentSilentlyByAFieldRunsNoDeathEffect) {
    MatchFixture match;
    auto& state = *match.state;
    state.applyModifierByName(L"Shockwave shots!");
    state.world().firePrimary({640, 400}, {0, 1}, kRed, L"Player2");
    // A bullet spent silently runs none of its death modifiers when die is called.
    state.world().bullets[0]->spendSilently();
    state.world().bullets[0]->die(state.world());
    EXPECT_TRUE(state.world().shockwaves.empty());
}

TEST(BulletModifiers, HomingChoosesTheNearestLivingEnemy) {
    MatchFixture match;
    auto& state = *match.state;
    // Seen from (640, 400): the own tank nearest, two enemies at exactly 100 (a tie), one at 300.
    match.tank(0).setPosition({640, 410}, true);
    // The check for exactly 100: (700 − 640, 320 − 400) = (60, −80) has length 100, and tank 2's
    // offset (−80, −60) has length 100 too.
    match.tank(1).setPosition({700, 320}, true);
    match.tank(2).setPosition({560, 340}, true);
    match.tank(3).setPosition({940, 400}, true);
    auto bullet = bulletAt({640, 400}, {0, 1});
    // At strength 0.5 the heading is halfway between the course and the target.
    auto steered = [&] {
        HomingBullet homing;
        homing.strength = 0.5f;
        TwoFloats heading = bullet->direction;
        homing.steer(heading, *bullet, state.world());
        return heading;
    };
    // Adds the course (0, 1) to the unit vector toward the target and normalises. For the target
    // direction (0.6, −0.8) this gives (0.6, 0.2) scaled to unit length.
    auto halfwayTo = [](TwoFloats target) { return vec::unit({target.x, target.y + 1.0f}); };
    expectDirection(steered(), halfwayTo({0.6f, -0.8f}), "the earlier of two equally near enemies");
    match.tank(1).die();
    // With tank 1 dead, tank 2's direction (−0.8, −0.6) is chosen.
    expectDirection(steered(), halfwayTo({-0.8f, -0.6f}), "dead tanks are not chased");
    match.tank(2).die();
    expectDirection(steered(), halfwayTo({1, 0}), "the last enemy, far away");
    match.tank(3).die();
    HomingBullet homing;
    for (int i = 0; i < 100; ++i) {
        TwoFloats heading = bullet->direction;
        homing.steer(heading, *bullet, state.world());
        // With no living enemy, steer leaves the heading unchanged on every call.
        expectDirection(heading, {0, 1}, "with every enemy dead the bullet flies straight");
    }
}

TEST(BulletModifiers, HomingStrengthGrowsQuadraticallyToThreeQuarters) {
    MatchFixture match;
    auto& state = *match.state;
    auto bullet = bulletAt({640, 400}, {1, 0});
    HomingBullet homing;
    TwoFloats heading{1, 0};
    // After n steers the strength is 0.0001·n·(n−1): 87 steers give 0.7482, still under 0.75, and
    // the 88th would give 0.7656, so it is held at 0.75.
    for (int n = 1; n <= 87; ++n) homing.steer(heading, *bullet, state.world());
    EXPECT_NEAR(homing.strength, 0.0001f * 87 * 86, 1e-4f);
    EXPECT_LT(homing.strength, 0.75f);
    homing.steer(heading, *bullet, state.world());
    EXPECT_EQ(homing.strength, 0.75f);
    for (int n = 0; n < 300; ++n) homing.steer(heading, *bullet, state.world());
    EXPECT_EQ(homing.strength, 0.75f);
    EXPECT_NEAR(homing.strengthRamp, 0.04f, 0.0003f);
}

TEST(BulletModifiers, TadpoleWigglesAtMostAThirdOfAQuarterTurnFromItsCourse) {
    MatchFixture match;
    auto& state = *match.state;
    auto bullet = bulletAt({640, 400}, {0, 1});
    // The turn is atan(0.66·sin(2π·phase)), largest at quarter periods: atan(0.66) ≈ 0.583 rad.
    const float swing = std::atan(0.66f);
    struct Case {
        float phase;
        float turn;
        float nextPhase;
    };
    // A quarter period swings one way (the perpendicular (y, -x) of +y is +x), three quarters the other.
    const Case cases[] = {{0.0f, 0.0f, 0.066f},
                          {0.25f, swing, 0.316f},
                          {0.75f, -swing, 0.816f},
                          {0.95f, std::atan(0.66f * std::sin(0.95f * 6.2831855f)), 0.016f}};
    for (const Case& c : cases) {
        SineBullet sine;
        sine.phase = c.phase;
        TwoFloats heading{0, 1};
        sine.steer(heading, *bullet, state.world());
        EXPECT_NEAR(angleOf(heading), c.turn, 2e-3f) << c.phase;
        EXPECT_NEAR(vec::length(heading), 1.0f, 1e-5f);
        EXPECT_NEAR(sine.phase, c.nextPhase, 1e-5f) << c.phase;
    }
    // The phase is drawn from the world's stream on a bullet's first step.
    SineBullet first;
    SineBullet second;
    TwoFloats heading{0, 1};
    first.steer(heading, *bullet, state.world());
    second.steer(heading, *bullet, state.world());
    EXPECT_GT(first.phase, 0.0f);
    EXPECT_LE(first.phase, 1.0f + 0.066f);
    // Both instances draw from the same world stream, yet they must start at different phases.
    EXPECT_NE(first.phase, second.phase) << "each bullet starts at its own phase";
}

TEST(BulletModifiers, SpiralTurnsByAnEverGrowingAngle) {
    MatchFixture match;
    auto& state = *match.state;
    auto bullet = bulletAt({640, 400}, {0, 1});
    SpiralBullet spiral;
    std::vector<float> turns;
    for (int n = 0; n < 120; ++n) {
        TwoFloats heading = bullet->direction;
        spiral.steer(heading, *bullet, state.world());
        turns.push_back(angleOf(heading));
    }
    // The early turns follow 0.0005·n·(n−1): 0, 0, 0.001, 0.003 and 0.006 for n = 0 to 4.
    EXPECT_FLOAT_EQ(turns[0], 0.0f);
    EXPECT_FLOAT_EQ(turns[1], 0.0f);
    EXPECT_NEAR(turns[2], 0.001f, 1e-6f);
    EXPECT_NEAR(turns[3], 0.003f, 1e-6f);
    EXPECT_NEAR(turns[4], 0.006f, 1e-6f);
    // Later the offset grows by 0.04 radians per update (angles wrap at ±π).
    const float late = std::remainder(turns[101] - turns[100], 6.2831855f);
    EXPECT_NEAR(late, 0.04f, 0.0011f);
}

TEST(BulletModifiers, DispenserEffectsArmLivingTanksWithTheirFans) {
    struct Case {
        const wchar_t* name;
        std::vector<float> offsets;
        bool recoil;
    };
    // q is π/4 and e is π/8. Three-way shots fan at ±0.2 rad and recoil; cardinal and eight-way
    // offsets are set in steps of π/4 and fire without recoil.
    const float q = 0.7853982f;
    const float e = 0.3926991f;
    const Case cases[] = {
        {L"Three-way shot!", {-0.2f, 0.2f}, true},
        {L"Cardinal shot!", {2 * q, 4 * q, 6 * q}, false},
        {L"Eight-way shot!", {e, e + q, e + 2 * q, e + 3 * q, e + 4 * q, e + 5 * q, e + 6 * q, e + 7 * q}, false},
    };
    for (const Case& c : cases) {
        MatchFixture match;
        auto& state = *match.state;
        match.tank(1).die();
        ASSERT_EQ(state.applyModifierByName(c.name), c.name);
        // Each application adds one dispenser to every living tank on top of its first; tank 1
        // died beforehand and keeps only its first.
        EXPECT_EQ(match.tank(0).dispensers.size(), 2u) << c.name;
        EXPECT_EQ(match.tank(1).dispensers.size(), 1u) << "dead tanks get nothing: " << c.name;
        state.applyModifierByName(c.name);
        EXPECT_EQ(match.tank(0).dispensers.size(), 3u) << "applied twice, fires twice: " << c.name;

        Tank& tank = match.tank(0);
        tank.angle = 0.5f;
        // fire reports whether the tank recoils, and the shots are appended in offset order from
        // the tank's angle of 0.5.
        EXPECT_EQ(tank.dispensers.back()->fire(tank, state.world()), c.recoil) << c.name;
        ASSERT_EQ(state.world().bullets.size(), c.offsets.size()) << c.name;
        for (size_t k = 0; k < c.offsets.size(); ++k) {
            const float phi = 0.5f + c.offsets[k];
            const Bullet& shot = *state.world().bullets[k];
            EXPECT_NEAR(shot.direction.x, -std::sin(phi), 1e-5f) << c.name << k;
            EXPECT_NEAR(shot.direction.y, std::cos(phi), 1e-5f) << c.name << k;
            // Each shot starts radius + 6 from the tank's centre, along its own direction.
            EXPECT_NEAR(shot.x, tank.x - std::sin(phi) * (tank.radius + 6.0f), 1e-3f) << c.name << k;
        }
    }
}

TEST(BulletModifiers, BulletsHealTanksThatThenDrainAwayUnhit) {
    MatchFixture match(2);
    auto& state = *match.state;
    ASSERT_EQ(state.applyModifierByName(L"Bullets heal!"), L"Bullets heal!");
    Tank& tank = match.tank(0);
    tank.armour = 0.5f;
    // Player2 owns the shot, so it counts as an enemy bullet striking Player1's tank.
    std::shared_ptr<Collidable> shot = bulletAt(tank.getPosition(), {0, 1}, L"Player2");
    tank.collide(shot, state.world());
    // Each hit adds 0.01 armour: 0.5 becomes 0.51.
    EXPECT_NEAR(tank.armour, 0.51f, 1e-6f);
    tank.armour = 0.995f;
    tank.collide(shot, state.world());
    // 0.995 + 0.01 would be 1.005, so the result is held at 1.0.
    EXPECT_EQ(tank.armour, 1.0f) << "capped at full armour";

    // Full armour drains at 0.0005 per update: about 2000 updates to die, with no "Killed by" line.
    match.updates(1990);
    EXPECT_FALSE(tank.isDead());
    // 1.0 / 0.0005 is 2000 updates: after 1990 about 0.005 armour is left, and 20 more take it
    // past zero.
    match.updates(20);
    EXPECT_TRUE(tank.isDead());
    // The dead tank is moved to x = −512.
    EXPECT_FLOAT_EQ(tank.x, -512.0f);
    // A drained tank dies with no killer, so no HUD line names one.
    for (const auto& entry : state.screen->hudEntries) EXPECT_EQ(entry.text.find(L"Killed by"), std::wstring::npos);
}

TEST(BulletModifiers, BulletsCollectPickupsAndTriggerMinesNowAndLater) {
    MatchFixture match;
    auto& state = *match.state;
    state.world().spawnPickup(L"Giant tanks!");
    state.world().addMine({300, 300}, L"Player1", kRed);
    ASSERT_EQ(state.world().pickups.size(), 1u);
    // The first mine is armed by hand so that its refusal of bullets comes from the missing flag,
    // not from arming.
    state.world().mines[0]->armingTimer = 0;
    EXPECT_FALSE(state.world().pickups[0]->canCollideWith(EntityKind::Bullet));
    EXPECT_FALSE(state.world().mines[0]->canCollideWith(EntityKind::Bullet));

    state.applyModifierByName(L"Shots collect pickups!");
    state.applyModifierByName(L"Bullets trigger mines!");
    EXPECT_TRUE(state.world().shotsCollectPickups);
    EXPECT_TRUE(state.world().bulletsTriggerMines);
    state.world().spawnPickup(L"No recoil!");
    state.world().addMine({500, 300}, L"Player1", kRed);
    // Pickups spawned both before and after the effect accept bullets once the flag is set.
    for (const auto& pickup : state.world().pickups) EXPECT_TRUE(pickup->canCollideWith(EntityKind::Bullet));
    // Once armed (an arming mine meets nothing), bullets set off the old mine and the new one alike.
    for (const auto& mine : state.world().mines) {
        mine->armingTimer = 0;
        EXPECT_TRUE(mine->canCollideWith(EntityKind::Bullet));
    }
}
