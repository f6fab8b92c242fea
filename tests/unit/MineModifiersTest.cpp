/*
 * Checks mine effects applied by name on an open two-player match. Trigger effects make an
 * exploding mine release creatures (zombie spawners, bees, turrets) or a wall at its position;
 * field effects make it leave one Puddle whose behaviours, one per applied field effect in
 * application order, act on tanks, zombies and bullets that touch it. OpenMatch clears the arena's
 * walls and parks both tanks at the top corners, away from the points where mines are set off, and
 * its helpers build mines and bullets in a given tank's name and colour. fieldAt explodes a mine
 * and hands back the field it left, so tests can call the field's onTank, onZombie and onBullet
 * directly or let whole updates run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "src/game/Bullet.h"
#include "src/game/Mine.h"
#include "src/game/Puddle.h"
#include "src/game/Wall.h"
#include "src/game/creatures/Zombie.h"
#include "src/game/creatures/ZombieSpawner.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/RecordingDrawer.h"

namespace {

float distance(TwoFloats a, TwoFloats b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Exact comparison: the tests expect colours to arrive unchanged from the tank or the listed
// constants.
bool sameColour(const ThreeFloats& a, const ThreeFloats& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

/// A two-player match without the arena's walls; the tanks are parked in the top corners.
struct OpenMatch : MatchFixture {
    // Without walls nothing but the objects under test blocks tanks or bullets.
    OpenMatch() : MatchFixture(2) {
        state->world().walls.clear();
        tank(0).setPosition({80, 100}, true);
        tank(1).setPosition({1200, 100}, true);
    }
    // applyModifierByName returns the name only when it is known, so a misspelt effect fails here.
    void apply(const std::wstring& name) { ASSERT_EQ(state->applyModifierByName(name), name); }
    std::shared_ptr<Mine> mineAt(TwoFloats position, size_t owner = 0) {
        return std::make_shared<Mine>(position, tank(owner).playerName, tank(owner).colour);
    }
    /// The field an exploding mine of that tank leaves at the position.
    Puddle& fieldAt(TwoFloats position, size_t owner = 0) {
        // Needs at least one field effect applied: trigger effects alone leave no puddle, and
        // back() would then have nothing to return.
        state->world().explodeMine(mineAt(position, owner));
        return *state->world().puddles.back();
    }
    std::shared_ptr<Bullet> bulletAt(TwoFloats position, size_t owner, TwoFloats direction = {1, 0}) {
        return std::make_shared<Bullet>(position, direction, tank(owner).colour, tank(owner).playerName);
    }
};

} // namespace

// The same mine is exploded 200 times; each explosion adds 8 to 11 bees, and both limits must be
// reached.
TEST(MineTriggers, BeeMinesReleaseEightToElevenBeesOfTheMinesColour) {
    OpenMatch match;
    match.apply(L"Bee mines!");
    const auto mine = match.mineAt({640, 400}, 1);
    int fewest = 100;
    int most = 0;
    for (int explosion = 0; explosion < 200; ++explosion) {
        const size_t before = match.state->world().creatures.size();
        match.state->world().explodeMine(mine);
        const int bees = static_cast<int>(match.state->world().creatures.size() - before);
        fewest = std::min(fewest, bees);
        most = std::max(most, bees);
    }
    EXPECT_EQ(fewest, 8);
    EXPECT_EQ(most, 11);
    for (const auto& creature : match.state->world().creatures) {
        EXPECT_EQ(creature->kind, EntityKind::Bee);
        EXPECT_TRUE(sameColour(creature->getColour(), match.tank(1).colour));
    }
}

// Creatures come out in the order their effects were applied: the spawner first, the turret last,
// bees in between.
TEST(MineTriggers, TriggersFireInCollectionOrderAndLeaveTheirEntitiesWhereTheMineWas) {
    OpenMatch match;
    auto& state = *match.state;
    state.world().explodeMine(match.mineAt({640, 400}));
    EXPECT_TRUE(state.world().creatures.empty()) << "no trigger collected, nothing released";

    for (const wchar_t* name : {L"Zombie spawner mines!", L"Bee mines!", L"Turret mines!", L"Wall mines!"})
        match.apply(name);
    const size_t wallsBefore = state.world().walls.size();
    state.world().explodeMine(match.mineAt({500, 300}, 1));

    // At least 1 spawner + 8 bees + 1 turret = 10.
    ASSERT_GE(state.world().creatures.size(), 10u);
    EXPECT_EQ(state.world().creatures.front()->kind, EntityKind::ZombieSpawner);
    EXPECT_EQ(state.world().creatures.back()->kind, EntityKind::Turret);
    for (size_t i = 1; i + 1 < state.world().creatures.size(); ++i)
        EXPECT_EQ(state.world().creatures[i]->kind, EntityKind::Bee);
    for (const auto& creature : state.world().creatures) {
        EXPECT_TRUE(sameColour(creature->getColour(), match.tank(1).colour)) << creature->kind;
    }
    const auto& spawner = state.world().creatures.front();
    EXPECT_EQ(spawner->getPosition().x, 500.0f);
    EXPECT_EQ(spawner->getPosition().y, 300.0f);
    ASSERT_EQ(state.world().walls.size(), wallsBefore + 1);
    EXPECT_EQ(state.world().walls.back()->getPosition().x, 500.0f);
    EXPECT_EQ(state.world().walls.back()->getPosition().y, 300.0f);
    EXPECT_TRUE(state.world().puddles.empty()) << "triggers leave no field";
}

// The wall from a wall mine stops both a tank and a bullet and is still there after 600 more
// updates.
TEST(MineTriggers, AWallMineBlocksTanksAndBulletsForTheRestOfTheMatch) {
    OpenMatch match;
    auto& state = *match.state;
    match.apply(L"Wall mines!");
    state.world().explodeMine(match.mineAt({640, 400}));
    // The tank starts 20 units from the wall's centre and must end up at least 34 away.
    match.tank(0).setPosition({640, 380}, true);
    state.world().firePrimary({560, 400}, {1, 0}, match.tank(1).colour, L"Player2");
    match.updates(60);
    EXPECT_GE(distance(match.tank(0).getPosition(), {640, 400}), 16.0f + 18.0f - 0.01f);
    EXPECT_TRUE(state.world().bullets.empty()) << "the bullet was stopped by the wall";
    match.updates(600);
    EXPECT_EQ(state.world().walls.size(), 1u);
}

// Camouflage covers the mine laid before the effect as well as the one after, and both report
// radius 14.
TEST(MineModifiers, CamouflageCoversLaidAndFutureMinesAndDiarrheaLaysMinesUnasked) {
    OpenMatch match;
    auto& state = *match.state;
    state.world().addMine({300, 300}, L"Player1", match.tank(0).colour);
    match.apply(L"Camouflage mines!");
    state.world().addMine({400, 300}, L"Player1", match.tank(0).colour);
    for (const auto& mine : state.world().mines) {
        EXPECT_TRUE(mine->camouflaged);
        EXPECT_EQ(mine->getRadius(), 14.0f);
    }

    OpenMatch diarrhea;
    diarrhea.apply(L"Mine diarrhea!");
    diarrhea.apply(L"Secondary turbo!");
    // Facing down, each turbo carries its tank well away from the mine it just laid.
    for (const auto& tank : diarrhea.state->world().tanks) tank->angle = 0.0f;
    for (const auto& tank : diarrhea.state->world().tanks) EXPECT_TRUE(tank->mineDiarrhea);
    diarrhea.state->update();
    // The first update makes each tank lay a mine; 191 updates add none, and the 193rd adds the
    // next pair, so mines come 192 updates apart.
    EXPECT_EQ(diarrhea.state->world().mines.size(), 2u) << "each tank lays its first mine by itself";
    EXPECT_EQ(diarrhea.tank(0).turboTimer, 30) << "secondary effects run for those mines";
    diarrhea.updates(191);
    EXPECT_EQ(diarrhea.state->world().mines.size(), 2u);
    diarrhea.state->update();
    EXPECT_EQ(diarrhea.state->world().mines.size(), 4u) << "then one every secondary interval";
}

// Applies all six field effects so a single mine's field carries six behaviours.
TEST(Fields, EachFieldEffectAddsItsBehaviourInCollectionOrderWithItsColour) {
    struct Case {
        const wchar_t* name;
        ThreeFloats colour;
    };
    OpenMatch match;
    const Case cases[] = {
        {L"Incendiary field mines!", {0.65f, 0.32f, 0.1f}}, {L"Colour barrier mines!", match.tank(1).colour},
        {L"Healing field mines!", {0.88f, 0.16f, 0.625f}},  {L"Speed field mines!", {0.25f, 0.45f, 0.25f}},
        {L"Null field mines!", {0.26f, 0.12f, 0.36f}},      {L"Slow field mines!", {0.56f, 0.23f, 0.23f}}};
    for (const Case& c : cases) match.apply(c.name);
    // The field is laid by tank 1, so the barrier behaviour takes tank 1's colour.
    Puddle& field = match.fieldAt({640, 400}, 1);
    ASSERT_EQ(field.modifiers.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(sameColour(field.modifiers[i]->getColour(), cases[i].colour)) << cases[i].name;
    }
    // The field shows its current behaviour's colour and moves on to the next after 22 updates.
    RecordingDrawer drawer;
    field.draw(drawer, 0.0f);
    for (int i = 0; i < 22; ++i) field.update();
    field.draw(drawer, 0.0f);
    ASSERT_EQ(drawer.count("drawImage", L"Puddle"), 2);
    // The first draw shows behaviour 0's colour; after 22 updates the second shows behaviour 1's.
    EXPECT_TRUE(sameColour(drawer.calls[0].colour, cases[0].colour));
    EXPECT_TRUE(sameColour(drawer.calls[1].colour, cases[1].colour));
    // Each mine gets behaviours of its own: a barrier takes the colour of the mine that made it.
    Puddle& other = match.fieldAt({200, 400}, 0);
    // A field from tank 0 has a barrier in tank 0's colour: behaviours are made per mine, not
    // shared.
    EXPECT_TRUE(sameColour(other.modifiers[1]->getColour(), match.tank(0).colour));
}

// Exploding shots is applied so that, if a stopped bullet exploded, new bullets would show up in
// the world.
TEST(Fields, AColourBarrierLetsOnlyItsOwnColourThrough) {
    OpenMatch match;
    auto& state = *match.state;
    match.apply(L"Colour barrier mines!");
    match.apply(L"Exploding shots!");
    Puddle& field = match.fieldAt({640, 400}, 0);

    match.tank(0).setPosition({650, 400}, true);
    field.onTank(match.tank(0), state.world());
    EXPECT_EQ(match.tank(0).x, 650.0f) << "the layer's own tank passes";

    match.tank(1).setPosition({630, 400}, true);
    field.onTank(match.tank(1), state.world());
    // The foreign tank is pushed along the line from the centre to 640 − 38 − 16 = 586, keeping y
    // at 400.
    EXPECT_NEAR(match.tank(1).x, 640.0f - 38.0f - 16.0f, 1e-3f);
    EXPECT_EQ(match.tank(1).y, 400.0f);
    EXPECT_EQ(match.tank(1).trailPoints.front().x, 630.0f) << "the push keeps the trail";

    Zombie zombie({640, 420}, match.tank(1).colour, match.random());
    field.onZombie(zombie, state.world());
    // A zombie is pushed to 38 plus its own radius from the field's centre.
    EXPECT_NEAR(distance(zombie.getPosition(), field.getPosition()), 38.0f + zombie.getRadius(), 1e-3f);

    auto own = state.world().bulletFactory.makeBullet({640, 400}, {1, 0}, match.tank(0).colour, L"Player1");
    auto foreign = state.world().bulletFactory.makeBullet({640, 400}, {1, 0}, match.tank(1).colour, L"Player2");
    field.onBullet(*own, state.world());
    field.onBullet(*foreign, state.world());
    EXPECT_FALSE(own->spent);
    EXPECT_TRUE(foreign->spent);
    const size_t bulletsBefore = state.world().bullets.size();
    foreign->die(state.world());
    EXPECT_EQ(state.world().bullets.size(), bulletsBefore) << "a bullet stopped by a field does not explode";
}

// Each contact adds 0.001: 0.5 becomes 0.501, and 0.9995 would reach 1.0005 but stops at 1.
TEST(Fields, HealingNeverRaisesArmourAboveOne) {
    OpenMatch match;
    match.apply(L"Healing field mines!");
    Puddle& field = match.fieldAt({640, 400});
    Tank& tank = match.tank(1);
    tank.armour = 0.5f;
    field.onTank(tank, match.state->world());
    EXPECT_FLOAT_EQ(tank.armour, 0.501f);
    tank.armour = 0.9995f;
    field.onTank(tank, match.state->world());
    EXPECT_EQ(tank.armour, 1.0f);
}

// The shot belongs to tank 1 and the field to tank 0; the shot itself was never added to the
// world's bullets, so the eight there are all sparks.
TEST(Fields, IncendiaryBurstsForeignBulletsIntoEightAndLetsItsOwnThrough) {
    OpenMatch match;
    auto& state = *match.state;
    match.apply(L"Incendiary field mines!");
    Puddle& field = match.fieldAt({640, 400});

    auto shot = match.bulletAt({650, 410}, 1);
    field.onBullet(*shot, state.world());
    EXPECT_TRUE(shot->spent);
    EXPECT_TRUE(shot->silent);
    ASSERT_EQ(state.world().bullets.size(), 8u);
    for (size_t k = 0; k < 8; ++k) {
        const Bullet& spark = *state.world().bullets[k];
        const float theta = static_cast<float>(k) * 0.125f * 6.2831855f;
        EXPECT_EQ(spark.ownerName, L"Incendiary field");
        EXPECT_TRUE(sameColour(spark.colour, {0.65f, 0.32f, 0.1f}));
        // Spark k leaves along (sin θ, cos θ) with θ = k·2π/8: k 0 gives (0, 1) and k 2 gives (1,
        // 0).
        EXPECT_NEAR(spark.direction.x, std::sin(theta), 1e-6f) << k;
        EXPECT_NEAR(spark.direction.y, std::cos(theta), 1e-6f) << k;
    }
    EXPECT_NEAR(state.world().bullets[0]->direction.y, 1.0f, 1e-6f) << "the first leaves along +y";

    // The field's own bullets fly through, even into another incendiary field.
    Puddle& next = match.fieldAt({300, 400});
    next.onBullet(*state.world().bullets[0], state.world());
    EXPECT_FALSE(state.world().bullets[0]->spent);
    EXPECT_EQ(state.world().bullets.size(), 8u);
}

// A null field spends a bullet without sound and changes neither position nor armour of a tank.
TEST(Fields, NullStopsBulletsSilentlyAndLeavesTanksAlone) {
    OpenMatch match;
    match.apply(L"Null field mines!");
    Puddle& field = match.fieldAt({640, 400});
    auto shot = match.bulletAt({640, 400}, 0);
    field.onBullet(*shot, match.state->world());
    EXPECT_TRUE(shot->spent);
    EXPECT_TRUE(shot->silent);
    const TwoFloats before = match.tank(1).getPosition();
    const float armour = match.tank(1).armour;
    field.onTank(match.tank(1), match.state->world());
    EXPECT_EQ(match.tank(1).getPosition().x, before.x);
    EXPECT_EQ(match.tank(1).armour, armour);
}

// An unscaled bullet moves 6 per update: one slow field halves that to 3, two overlapping ones
// give 6 × 0.5 × 0.5 = 1.5, and a speed field doubles it to 12.
TEST(Fields, SlowAndSpeedFieldsScaleBulletsTanksAndZombiesAndOverlapsMultiply) {
    struct Case {
        const wchar_t* name;
        int fields;
        float bulletStep;
    };
    for (const Case& c : {Case{L"Slow field mines!", 1, 3.0f}, Case{L"Slow field mines!", 2, 1.5f},
                          Case{L"Speed field mines!", 1, 12.0f}}) {
        OpenMatch match;
        auto& state = *match.state;
        match.apply(c.name);
        // Fields 4 units apart overlap, so a bullet inside one is inside all of them.
        for (int i = 0; i < c.fields; ++i) match.fieldAt({640.0f + 4.0f * static_cast<float>(i), 400});
        state.world().firePrimary({560, 400}, {1, 0}, match.tank(1).colour, L"Player2");
        const auto bullet = state.world().bullets[0];
        // Far inside the field(s), after one update of contact has set the factor.
        while (bullet->x < 630.0f) state.update();
        const float before = bullet->x;
        state.update();
        EXPECT_NEAR(bullet->x - before, c.bulletStep, 1e-3f) << c.name << " x" << c.fields;

        // Tanks and zombies get the same factor as bullets, e.g. 1.5 / 6 = 0.25 for two slow
        // fields.
        const float factor = c.bulletStep / 6.0f;
        Tank& tank = match.tank(0);
        for (const auto& field : state.world().puddles) field->onTank(tank, state.world());
        EXPECT_FLOAT_EQ(tank.speedMultiplier, factor);
        Zombie zombie({640, 400}, match.tank(1).colour, match.random());
        for (const auto& field : state.world().puddles) field->onZombie(zombie, state.world());
        EXPECT_FLOAT_EQ(zombie.speedFactor, factor);
    }
}

// After 120 updates untouched the mine is still there; a tank moved onto it sets it off within 2
// updates, leaving both a wall and a healing field.
TEST(MineModifiers, AMineTouchedInPlayLeavesItsWallAndAFieldThatActsOnTanks) {
    OpenMatch match;
    auto& state = *match.state;
    match.apply(L"Wall mines!");
    match.apply(L"Healing field mines!");
    state.world().addMine({640, 400}, L"Player1", match.tank(0).colour);
    match.updates(120);
    ASSERT_EQ(state.world().mines.size(), 1u) << "armed, untouched";

    Tank& tank = match.tank(1);
    tank.setPosition({650, 400}, true);
    match.updates(2);
    ASSERT_TRUE(state.world().mines.empty());
    ASSERT_EQ(state.world().walls.size(), 1u);
    ASSERT_EQ(state.world().puddles.size(), 1u);

    // Beside the new wall but inside the field, the tank heals on every update of contact.
    tank.armour = 0.5f;
    // At y 445 the tank lies inside the field but not in the wall: 10 updates at 0.001 take armour
    // from 0.5 to 0.51, and y stays put.
    tank.setPosition({640, 445}, true);
    match.updates(10);
    EXPECT_NEAR(tank.armour, 0.51f, 1e-4f);
    EXPECT_EQ(tank.y, 445.0f);
}
