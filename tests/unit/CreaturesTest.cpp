/*
 * Tests for the four creature kinds (bees, turrets, zombies and zombie spawners): how they move,
 * pick and drop targets, die, spawn and draw. Each test builds its own four-tank CreatureMatch and
 * places the tanks it needs. A creature is then either built on its own and stepped with
 * update(world), or added to the world and stepped by the play state's update, which also runs the
 * collision pass and removes the dead. Random streams get fixed counters, so each run repeats the
 * same draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "src/game/Bullet.h"
#include "src/game/Puddle.h"
#include "src/game/ShockwaveEntity.h"
#include "src/game/Wall.h"
#include "src/game/creatures/Bee.h"
#include "src/game/creatures/Turret.h"
#include "src/game/creatures/Zombie.h"
#include "src/game/creatures/ZombieSpawner.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/RecordingDrawer.h"

namespace {

// Straight-line distance; the tests use it both for the length of one update's step and for ranges
// from home, tanks or spawners.
float distance(TwoFloats a, TwoFloats b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// A match whose tanks stand still where a test puts them; tanks not placed are parked far apart.
struct CreatureMatch : MatchFixture {
    // The parking spots lie at least about 617 pixels from the (640, 420) centre most tests use,
    // e.g. hypot(560, 260) for the lower corners, so a parked tank stays outside the bee and
    // turret ranges these tests rely on.
    CreatureMatch() : MatchFixture(4) {
        const TwoFloats parking[4] = {{80, 100}, {1200, 100}, {80, 680}, {1200, 680}};
        for (size_t i = 0; i < 4; ++i) tank(i).setPosition(parking[i], true);
    }
    void place(size_t index, TwoFloats position) { tank(index).setPosition(position, true); }
    const ThreeFloats& colourOf(size_t index) { return tank(index).colour; }
    // Only the creature's own update runs here, not the play state's, so the creature need not be
    // in the world's creature list.
    void run(NPC& creature, int updates) {
        for (int i = 0; i < updates; ++i) creature.update(state->world());
    }
};

// The bullet flies along +x, is white unless a colour is given, and belongs to "Player1".
std::shared_ptr<Collidable> bulletAt(TwoFloats position, const ThreeFloats& colour = {1, 1, 1}) {
    return std::make_shared<Bullet>(position, TwoFloats{1, 0}, colour, L"Player1");
}

/// The creature's sprites as the play state hands them over; the recording drawer lists each as a turned image.
void drawCreature(const NPC& creature, Drawer& drawer) {
    SpriteList sprites;
    creature.addSprites(sprites);
    drawer.drawSprites(sprites);
}

} // namespace

TEST(Creatures, BeeDriftsNearHomeAndSparesItsOwnColour) {
    // Its drift overshoots the leash before it turns, by how squarely it flies out: over a thousand streams
    // the farthest point in 600 updates was 119 pixels from home; with the leash cut, half of these eight
    // streams pass 200.
    const TwoFloats home{640, 420};
    for (const int32_t stream : {1, 2, 3, 5, 8, 13, 21, 34}) {
        SCOPED_TRACE(stream);
        CreatureMatch match;
        // Moves each of the eight streams to a different starting counter, so the drift is checked
        // on eight different random paths.
        match.random().counter = stream * 7919;
        // With its own tank on the spot and the others parked, no enemy is in reach and the bee
        // only wanders.
        match.place(0, home); // the bee's own tank, right on the mine
        Bee bee(home, match.colourOf(0), match.random());
        EXPECT_LE(distance(bee.getPosition(), home), creatures::kBeeSpawnSpread);
        float farthest = 0.0f;
        for (int i = 0; i < 600; ++i) {
            const TwoFloats before = bee.getPosition();
            bee.update(match.state->world());
            EXPECT_TRUE(bee.target.expired());
            // A wandering bee covers exactly one pixel per update.
            EXPECT_NEAR(distance(before, bee.getPosition()), 1.0f, 1e-4f);
            farthest = std::max(farthest, distance(bee.getPosition(), home));
        }
        EXPECT_LT(farthest, 3.0f * creatures::kBeeLeash);
    }
}

TEST(Creatures, BeeCarriedFromHomeTurnsBackWhicheverWayItFlew) {
    // 100 pixels from home, flying towards it, across, or away from it at 135 and 170 degrees: beyond the
    // leash no random draw steers it, and it is back inside within 120 updates (98 for the widest turn).
    const TwoFloats home{640, 420};
    // Headings from 0 (straight back home) to 170 degrees (almost straight away); the bee starts
    // 100 pixels out along +x.
    for (const float degrees : {0.0f, 90.0f, 135.0f, 170.0f}) {
        SCOPED_TRACE(degrees);
        CreatureMatch match;
        Bee bee(home, match.colourOf(0), match.random());
        bee.setPosition({home.x + 100.0f, home.y});
        const float turn = degrees * game::kTwoPi / 360.0f;
        // At 0 degrees this is (-1, 0), straight at home; at 170 degrees it is about (0.985,
        // 0.174), nearly straight away.
        bee.velocity = {-std::cos(turn), std::sin(turn)};
        // The wander direction is set to match, so the first update does not already bend the
        // flight towards home.
        bee.wander = bee.velocity;
        int back = -1;
        // Stops at the first update back inside the leash; back stays -1 if the bee never returns
        // within 120 updates.
        for (int i = 0; i < 120 && back < 0; ++i) {
            bee.update(match.state->world());
            if (distance(bee.getPosition(), home) < creatures::kBeeLeash) back = i;
        }
        EXPECT_GE(back, 0) << "still " << distance(bee.getPosition(), home) << " pixels from home";
    }
}

TEST(Creatures, BeeChasesAnEnemyTankWithinReachAndLetsItGoBeyond) {
    CreatureMatch match;
    Bee bee({640, 420}, match.colourOf(0), match.random());
    const TwoFloats start = bee.getPosition();
    // An enemy tank 80 pixels away along +x.
    match.place(1, {start.x + 80.0f, start.y});

    // One update picks tank 1 and moves 1.75 pixels, faster than the 1-pixel wander step.
    bee.update(match.state->world());
    ASSERT_FALSE(bee.target.expired());
    EXPECT_EQ(bee.target.lock().get(), match.state->world().tanks[1].get());
    EXPECT_NEAR(distance(start, bee.getPosition()), 1.75f, 1e-4f);
    match.run(bee, 30);
    EXPECT_LT(distance(bee.getPosition(), match.tank(1).getPosition()), 40.0f);

    // Moving the tank 200 pixels away must drop the target at the next update and bring the step
    // back to one pixel.
    match.place(1, {bee.x + 200.0f, bee.y});
    const TwoFloats before = bee.getPosition();
    bee.update(match.state->world());
    EXPECT_TRUE(bee.target.expired());
    EXPECT_NEAR(distance(before, bee.getPosition()), 1.0f, 1e-4f);
}

TEST(Creatures, BeeDiesOnEnemyTanksAndBulletsOnly) {
    CreatureMatch match;
    auto zombie = std::make_shared<Zombie>(TwoFloats{0, 0}, ThreeFloats{1, 1, 1}, match.random());
    struct Case {
        const char* what;
        std::shared_ptr<Collidable> other;
        bool dies;
    } cases[] = {
        {"own tank", match.state->world().tanks[0], false},
        {"enemy tank", match.state->world().tanks[1], true},
        {"bullet of its own colour", bulletAt({0, 0}, match.colourOf(0)), true},
        {"zombie", zombie, false},
    };
    // A fresh bee per case, so a death in one case does not carry into the next.
    for (auto& c : cases) {
        Bee bee({640, 420}, match.colourOf(0), match.random());
        // Collide returns false in each case; only the dead flag differs. A bullet kills even in
        // the bee's own colour, while its own tank and a zombie do not.
        EXPECT_FALSE(bee.collide(c.other, match.state->world())) << c.what;
        EXPECT_EQ(bee.isDead(), c.dies) << c.what;
    }
}

TEST(Creatures, BeeOnAnEnemyTankStingsOnceAndIsRemoved) {
    CreatureMatch match;
    match.place(1, {640, 420});
    // The bee is placed on tank 1, an enemy, so the first collision pass stings it.
    auto bee = match.state->world().addBee({640, 420}, match.colourOf(0));
    bee->setPosition({640, 420});
    bee.reset(); // the play state's list is its only owner
    // One play-state update both stings and removes the bee, leaving tank 1's armour at 0.99; a
    // second update leaves it there, so the sting lands only once.
    match.state->update();
    EXPECT_TRUE(match.state->world().creatures.empty());
    EXPECT_NEAR(match.tank(1).armour, 0.99f, 1e-6f);
    match.state->update();
    EXPECT_NEAR(match.tank(1).armour, 0.99f, 1e-6f);
}

TEST(Creatures, TurretWithoutEnemiesInRangeNeverFires) {
    CreatureMatch match;
    match.place(0, {640, 420});       // its own colour, point blank
    // 390 pixels is just beyond the turret's reach; its own tank and a bee of its own colour are
    // nearer but never targets.
    match.place(1, {640 + 390, 420}); // an enemy just out of range
    Turret turret({640, 420}, match.colourOf(0), false, match.random());
    match.state->world().addBee({660, 420}, match.colourOf(0)); // a creature of its own colour
    match.run(turret, 400);
    EXPECT_TRUE(match.state->world().bullets.empty());
    EXPECT_TRUE(turret.targetTank.expired());
    EXPECT_TRUE(turret.targetCreature.expired());
}

TEST(Creatures, TurretAimsAtAnEnemyTankAndFiresEveryNinetyUpdates) {
    CreatureMatch match;
    const TwoFloats centre{640, 420};
    match.place(1, {centre.x + 200.0f, centre.y});
    Turret turret(centre, match.colourOf(0), false, match.random());

    std::vector<int> shots;
    for (int update = 1; update <= 300; ++update) {
        const size_t before = match.state->world().bullets.size();
        // A shot is detected by the world's bullet list growing during this update.
        turret.update(match.state->world());
        if (match.state->world().bullets.size() > before) shots.push_back(update);
        // Refilling the bullet budget each update keeps a spent budget from holding a shot back,
        // so only the turret's own timer sets when it fires.
        match.state->world().bulletBudget = 32;
    }
    // The first shot comes on update 91, then one every 90 updates: 181 and 271.
    EXPECT_EQ(shots, (std::vector<int>{91, 181, 271}));
    // The line after this adds 4 pi before fmod, so an aim as low as -4 pi still lands in 0 to 2
    // pi before it is compared with pi / 2.
    EXPECT_EQ(turret.targetTank.lock().get(), match.state->world().tanks[1].get());
    // The barrel has settled on the tank (straight along +x), and bullets leave 30 pixels out along it.
    EXPECT_NEAR(std::fmod(turret.aim + 4.0f * game::kPi, game::kTwoPi), game::kPi / 2.0f, 1e-4f);
    const Bullet& last = *match.state->world().bullets.back();
    EXPECT_NEAR(last.x, centre.x + 30.0f, 0.01f);
    EXPECT_NEAR(last.y, centre.y, 0.01f);
    EXPECT_EQ(last.ownerName, L"Turret");
}

TEST(Creatures, TurretPrefersTheNearerOfTankAndCreatureAndTheCreatureOnATie) {
    struct Case {
        float tankDistance;
        float creatureDistance;
        bool targetsTank;
    } cases[] = {{100, 200, true}, {200, 100, false}, {150, 150, false}, {150, 500, true}, {500, 150, false}};
    // Tank along +x, zombie of tank 2's colour along +y. At 150 and 150 the creature wins; at 500
    // either one is out of range and the other is taken.
    for (const Case& c : cases) {
        CreatureMatch match;
        const TwoFloats centre{640, 420};
        match.place(1, {centre.x + c.tankDistance, centre.y});
        auto zombie = match.state->world().addZombie({centre.x, centre.y + c.creatureDistance}, match.colourOf(2));
        Turret turret(centre, match.colourOf(0), false, match.random());
        turret.update(match.state->world());
        EXPECT_EQ(!turret.targetTank.expired(), c.targetsTank) << c.tankDistance << " / " << c.creatureDistance;
        EXPECT_EQ(!turret.targetCreature.expired(), !c.targetsTank) << c.tankDistance << " / " << c.creatureDistance;
        // After picking a target the turret waits 30 updates before it chooses again.
        EXPECT_EQ(turret.retargetTimer, 30);
    }
}

TEST(Creatures, TurretDropsATargetCreatureOnceItDies) {
    CreatureMatch match;
    auto zombie = match.state->world().addZombie({640, 520}, match.colourOf(2));
    Turret turret({640, 420}, match.colourOf(0), false, match.random());
    turret.update(match.state->world());
    ASSERT_EQ(turret.targetCreature.lock(), zombie);
    // Only the dead flag changes; the zombie stays in the world's list, and the next update must
    // still let it go.
    zombie->dead = true;
    turret.update(match.state->world());
    EXPECT_TRUE(turret.targetCreature.expired());
}

TEST(Creatures, TurretsAimingAtEachOtherAreFreedWithTheMatch) {
    std::weak_ptr<Turret> left;
    std::weak_ptr<Turret> right;
    {
        CreatureMatch match;
        left = match.state->world().addTurret({600, 420}, match.colourOf(0));
        right = match.state->world().addTurret({700, 420}, match.colourOf(1));
        match.state->update();
        // Each turret targets the other through targetCreature.
        ASSERT_EQ(left.lock()->targetCreature.lock(), right.lock());
        ASSERT_EQ(right.lock()->targetCreature.lock(), left.lock());
    }
    // Both are freed when the match ends, so the two turrets' targets on each other do not keep
    // them alive.
    EXPECT_TRUE(left.expired());
    EXPECT_TRUE(right.expired());
}

TEST(Creatures, TurretsAndSpawnersSurviveFiveHitsAndTwentyUpdatesOfShockwaveDestroyThem) {
    CreatureMatch match;
    const std::function<std::shared_ptr<NPC>()> makers[] = {
        [&match] {
            return std::make_shared<Turret>(TwoFloats{640, 420}, ThreeFloats{1, 1, 1}, false, match.random());
        },
        [&match] {
            return std::make_shared<ZombieSpawner>(TwoFloats{640, 420}, ThreeFloats{1, 1, 1}, match.random());
        },
    };
    for (const auto& make : makers) {
        auto creature = make();
        std::shared_ptr<Collidable> bullet = bulletAt({640, 420});
        // The same bullet object hits five times, and each hit returns true, so hits are counted
        // per collide call, not per bullet.
        for (int hit = 1; hit <= 5; ++hit) EXPECT_TRUE(creature->collide(bullet, match.state->world()));
        EXPECT_FALSE(creature->isDead()) << creature->kind;
        // The sixth hit kills.
        creature->collide(bullet, match.state->world());
        EXPECT_TRUE(creature->isDead()) << creature->kind;

        creature = make();
        std::shared_ptr<Collidable> wave = std::make_shared<ShockwaveEntity>(TwoFloats{640, 420}, ThreeFloats{1, 1, 1});
        // Counts collide calls with one shockwave; the cap of 100 ends the loop even if the
        // creature never dies.
        int updates = 0;
        while (!creature->isDead() && updates < 100) {
            creature->collide(wave, match.state->world());
            ++updates;
        }
        EXPECT_EQ(updates, 20) << creature->kind;
        // Neither turrets nor spawners collide with tanks; they collide with bullets and
        // shockwaves.
        EXPECT_FALSE(creature->canCollideWith(EntityKind::Tank));
        EXPECT_TRUE(creature->canCollideWith(EntityKind::Bullet) && creature->canCollideWith(EntityKind::Shockwave));
    }
}

TEST(Creatures, ZombieCannotBeKilledWhileRising) {
    CreatureMatch match;
    Zombie zombie({640, 420}, {1, 1, 1}, match.random());
    std::shared_ptr<Collidable> wave = std::make_shared<ShockwaveEntity>(TwoFloats{640, 420}, ThreeFloats{0, 0, 1});
    for (int update = 0; update < 60; ++update) {
        // While rising, the zombie reports no collision with shockwaves.
        EXPECT_FALSE(zombie.canCollideWith(EntityKind::Shockwave));
        // Collide is called anyway; for 60 updates it must not kill the rising zombie.
        zombie.collide(wave, match.state->world());
        zombie.update(match.state->world());
    }
    EXPECT_FALSE(zombie.isDead());
    // After 60 updates the zombie can be hit, and a single shockwave collision kills it.
    EXPECT_TRUE(zombie.canCollideWith(EntityKind::Shockwave));
    zombie.collide(wave, match.state->world());
    EXPECT_TRUE(zombie.isDead());
}

TEST(Creatures, ZombieWalksOnePixelAnUpdateTowardsTheNearestTankAndFieldsScaleItsStep) {
    CreatureMatch match;
    // Three tanks go far away, leaving tank 2, 400 pixels straight below the zombie, as the
    // nearest.
    for (size_t i : {0, 1, 3}) match.place(i, {5000, 5000});
    match.place(2, {640, 700}); // nearest: straight below
    Zombie zombie({640, 300}, {1, 1, 1}, match.random());
    zombie.direction = {1, 0}; // walking sideways, to show the slow turn
    // It turns slowly from sideways towards the tank while moving exactly one pixel every update.
    for (int i = 0; i < 400; ++i) {
        const TwoFloats before = zombie.getPosition();
        zombie.update(match.state->world());
        EXPECT_NEAR(distance(before, zombie.getPosition()), 1.0f, 1e-4f);
    }
    EXPECT_GT(zombie.direction.y, 0.9f);
    EXPECT_LT(distance(zombie.getPosition(), match.tank(2).getPosition()), 200.0f);

    // Two halvings stack to a quarter step for the next update only: 0.25 pixels, then back to 1.
    zombie.multiplySpeed(0.5f);
    zombie.multiplySpeed(0.5f);
    TwoFloats before = zombie.getPosition();
    zombie.update(match.state->world());
    EXPECT_NEAR(distance(before, zombie.getPosition()), 0.25f, 1e-4f);
    before = zombie.getPosition();
    zombie.update(match.state->world());
    EXPECT_NEAR(distance(before, zombie.getPosition()), 1.0f, 1e-4f);
}

TEST(Creatures, ZombieIsPushedOutOfWalls) {
    CreatureMatch match;
    Zombie zombie({640 + 20.0f, 420}, {1, 1, 1}, match.random());
    std::shared_ptr<Collidable> wall = std::make_shared<Wall>(TwoFloats{640, 420});
    // Collide returns false; the zombie is pushed along +x from 20 to 31 pixels from the wall's
    // centre, and y stays 420.
    EXPECT_FALSE(zombie.collide(wall, match.state->world()));
    EXPECT_NEAR(zombie.x, 640 + 31.0f, 1e-4f);
    EXPECT_NEAR(zombie.y, 420.0f, 1e-4f);
}

TEST(Creatures, ZombieInAFieldSurvivesABulletMetEarlierInTheSamePass) {
    for (const bool withField : {false, true}) {
        CreatureMatch match;
        GamePlayState& state = *match.state;
        const TwoFloats spot{640, 520};
        auto zombie = state.world().addZombie(spot, match.colourOf(0));
        // A zero timer means the zombie has finished rising, so the bullet can kill it at once.
        zombie->risingTimer = 0;
        zombie->direction = {1, 0};
        // The bullet belongs to tank 1's colour and "Player2", an enemy of the zombie.
        state.world().addBullet(spot, {0, 1}, match.colourOf(1), L"Player2");
        if (withField) {
            // Added last, the field is met after the bullet in the collision pass. It reaches the
            // zombie but not the bullet, which a field would let fly on.
            auto field = std::make_shared<Puddle>(TwoFloats{spot.x + 47.0f, spot.y});
            // The field goes into both lists: puddles and collidables.
            state.world().puddles.push_back(field);
            state.world().collidables.push_back(field);
        }
        state.update();
        // The bullet is gone either way; the zombie dies only without the field, so the field
        // spares it even though the bullet is met first.
        EXPECT_TRUE(state.world().bullets.empty()) << withField;
        EXPECT_EQ(state.world().creatures.size(), withField ? 1u : 0u) << withField;
    }
}

TEST(Creatures, SpawnerReleasesAZombieEveryNinetyToHundredFortyNineUpdatesOnOneSide) {
    CreatureMatch match;
    int shortest = 1000;
    int longest = 0;
    for (int32_t seed = 1; seed <= 20; ++seed) {
        // Each seed gives a different run of spawn gaps; clearing the creatures lets each run
        // count its releases from zero.
        match.state->world().randomStream().counter = seed * 7919;
        match.state->world().creatures.clear();
        ZombieSpawner spawner({640, 420}, match.colourOf(3), match.state->world().randomStream());
        int last = 0;
        size_t seen = 0;
        for (int update = 1; update <= 700; ++update) {
            spawner.update(match.state->world());
            const size_t count = match.state->world().creatures.size();
            if (count > seen) {
                // Each release adds exactly one zombie.
                ASSERT_EQ(count, seen + 1);
                seen = count;
                // The first gap is counted from update 0.
                const int gap = update - last;
                shortest = std::min(shortest, gap);
                longest = std::max(longest, gap);
                last = update;
                const NPC& zombie = *match.state->world().creatures.back();
                EXPECT_EQ(zombie.kind, EntityKind::Zombie);
                EXPECT_EQ(zombie.getColour().z, match.colourOf(3).z);
                // Released 28 pixels from the spawner, in tank 3's colour.
                EXPECT_NEAR(distance(zombie.getPosition(), spawner.getPosition()), 28.0f, 1e-3f);
                // Between 0 and 1 radian: always below and to the right of the spawner.
                EXPECT_GE(zombie.x, spawner.x);
                // At an angle between 0 and 1 radian the downward offset is at least 28 × cos(1),
                // about 15.12 pixels.
                EXPECT_GT(zombie.y - spawner.y, 28.0f * 0.54f);
            }
        }
    }
    // Over twenty seeds every gap lies between 90 and 149 updates, and both ends of that range are
    // nearly reached.
    EXPECT_GE(shortest, 90);
    EXPECT_LE(longest, 149);
    EXPECT_LT(shortest, 100); // twenty spawners reach near both ends of the range
    EXPECT_GT(longest, 140);
}

TEST(Creatures, EachCreatureDrawsItsPicturesInItsColour) {
    const ThreeFloats colour{0.53f, 0.45f, 1.0f};
    const ThreeFloats grey{0.1875f, 0.1875f, 0.1875f};
    RecordingDrawer drawer;
    RandomStream random;

    Turret turret({100, 200}, colour, false, random);
    turret.aim = 0.0f; // barrel pointing down the screen
    drawCreature(turret, drawer);
    // A turret draws four pictures: base bottom and top, then cannon bottom and top.
    ASSERT_EQ(drawer.calls.size(), 4u);
    const wchar_t* turretParts[] = {L"TurretBaseBottom", L"TurretBaseTop", L"TurretCannonBottom", L"TurretCannonTop"};
    // Each picture's top-left corner is its centre minus these amounts, so the base bottom sits at
    // (88, 188).
    const float corners[] = {12, 14, 16, 18};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(drawer.calls[i].name, turretParts[i]);
        EXPECT_FLOAT_EQ(drawer.calls[i].position.x, 100 - corners[i]);
        EXPECT_FLOAT_EQ(drawer.calls[i].position.y, 200 - corners[i]);
        // The bottom pictures are grey and the top ones are in the creature's colour.
        EXPECT_FLOAT_EQ(drawer.calls[i].colour.z, i % 2 == 0 ? grey.z : colour.z);
    }
    // An aim of 0 turns the cannon top picture by pi.
    EXPECT_NEAR(drawer.calls[3].angle, game::kPi, 1e-5f);

    drawer.clear();
    // The snowman kind draws three pictures: the hat in the turret's colour, then a white one.
    Turret snowman({100, 200}, colour, true, random);
    drawCreature(snowman, drawer);
    ASSERT_EQ(drawer.calls.size(), 3u);
    EXPECT_EQ(drawer.calls[1].name, L"SnowmanHat");
    EXPECT_FLOAT_EQ(drawer.calls[1].colour.x, colour.x);
    EXPECT_FLOAT_EQ(drawer.calls[2].colour.x, 1.0f);
    // The first picture is offset 22.5 pixels up from the centre.
    EXPECT_FLOAT_EQ(drawer.calls[0].position.y, 200 - 22.5f);

    drawer.clear();
    ZombieSpawner spawner({100, 200}, colour, random);
    drawCreature(spawner, drawer);
    // A spawner draws two pictures, the second being the turret base top.
    ASSERT_EQ(drawer.calls.size(), 2u);
    EXPECT_EQ(drawer.calls[1].name, L"TurretBaseTop");

    drawer.clear();
    Zombie zombie({100, 200}, colour, random);
    zombie.direction = {0, -1}; // walking up the screen: the picture is turned half round
    drawCreature(zombie, drawer);
    // The two zombie pictures are drawn turned, and walking up gives them an angle of pi.
    ASSERT_EQ(drawer.count("drawRotatedImage"), 2);
    EXPECT_EQ(drawer.calls[0].name, L"ZombieBottom");
    EXPECT_EQ(drawer.calls[1].name, L"ZombieTop");
    EXPECT_FLOAT_EQ(drawer.calls[1].position.x, 100 - 16.5f);
    EXPECT_NEAR(drawer.calls[1].angle, game::kPi, 1e-5f);

    Bee bee({100, 200}, colour, random);
    // Wing timers 1 and 2 draw Bee1 offset 3 pixels; 3 to 5 draw Bee0 offset 6.5 pixels.
    for (int wing = 1; wing <= 5; ++wing) {
        drawer.clear();
        bee.wingTimer = wing;
        drawCreature(bee, drawer);
        ASSERT_EQ(drawer.calls.size(), 1u);
        EXPECT_EQ(drawer.calls[0].name, wing < 3 ? L"Bee1" : L"Bee0");
        EXPECT_FLOAT_EQ(drawer.calls[0].position.x, bee.x - (wing < 3 ? 3.0f : 6.5f));
    }
}
