/*
 * Drives MatchWorld's collision pass through whole GamePlayState updates and checks its results:
 * when two entities count as touching, and what bullets do when they meet tanks, walls, the arena
 * border, fields, shockwaves, mines and the MAD button. Probe counts contacts inside busy arenas.
 * ContactMatch clears the walls and moves the tanks out of the way so a test can place entities in
 * a chosen creation order. Where order matters, everything in a row is created before the bullet,
 * so the bullet is always the newest collidable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "src/game/Bullet.h"
#include "src/game/MADButton.h"
#include "src/game/Mine.h"
#include "src/game/Puddle.h"
#include "src/game/ShockwaveEntity.h"
#include "src/game/Wall.h"
#include "src/game/modifiers/bullets/BouncingBullet.h"
#include "src/game/modifiers/mines/NullField.h"
#include "src/game/modifiers/mines/SlowField.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/TestCreature.h"

namespace {
/// A creature that only meets other probes and counts its contacts.
class Probe : public TestCreature {
public:
    // Setting social to false gives filler probes that take up space in the arena but never meet
    // anything.
    Probe(TwoFloats position, float r, bool social = true) : TestCreature(L"Probe", position, r), meets(social) {}
    bool canCollideWith(EntityKind other) const override { return meets && other == kind; }
    bool collide(std::shared_ptr<Collidable>&, MatchWorld&) override {
        ++contacts;
        return false;
    }

    bool meets;
    int contacts = 0;
};

/// Two radius-5 probes `distance` apart in an otherwise busy arena of `total` collidables.
int contactsAt(float distance, int total) {
    // Each probe counts the contact on its own side, so one meeting between a and b gives 2.
    MatchFixture match;
    auto& state = *match.state;
    auto a = std::make_shared<Probe>(TwoFloats{640, 300}, 5.0f);
    auto b = std::make_shared<Probe>(TwoFloats{640 + distance, 300}, 5.0f);
    state.world().addNPC(a);
    state.world().addNPC(b);
    // The count includes the collidables the match already holds, so total is the size of the
    // whole arena, not only the probes added here.
    while (static_cast<int>(state.world().collidables.size()) < total) {
        // Radius-1 filler probes stacked at (640, 500) are non-social, so they add no contacts.
        state.world().addNPC(std::make_shared<Probe>(TwoFloats{640, 500}, 1.0f, false));
    }
    state.update();
    return a->contacts + b->contacts;
}

/// A two-player match without the arena's walls, the tanks parked in the top corners, for
/// placing a few entities in a chosen creation order around one bullet.
struct ContactMatch : MatchFixture {
    ContactMatch() : MatchFixture(2) {
        // Without walls and with the tanks at y 100, the spots near y 400 used below meet only
        // what a test places there.
        state->world().walls.clear();
        tank(0).setPosition({80, 100}, true);
        tank(1).setPosition({1200, 100}, true);
    }
    /// A bullet that reaches `at` in its next update's move.
    std::shared_ptr<Bullet> bulletTo(TwoFloats at, TwoFloats direction, bool bouncing = false) {
        auto bullet = std::make_shared<Bullet>(TwoFloats{at.x - 6 * direction.x, at.y - 6 * direction.y}, direction,
                                               ThreeFloats{1, 0.2f, 0.2f}, L"Player2");
        if (bouncing) bullet->addCollisionModifier(std::make_shared<BouncingBullet>());
        // Appending to both lists lets the pass see the bullet; since it is appended last, every
        // entity placed earlier is older than it.
        state->world().bullets.push_back(bullet);
        state->world().collidables.push_back(bullet);
        return bullet;
    }
    void fieldAt(TwoFloats at, std::shared_ptr<PuddleCollisionModifier> behaviour) {
        auto field = std::make_shared<Puddle>(at);
        field->addModifier(std::move(behaviour));
        state->world().puddles.push_back(field);
        state->world().collidables.push_back(field);
    }
    // Each tank starts with armour 1, so this is the total armour lost by both tanks.
    float armourLost() const { return 2.0f - state->world().tanks[0]->armour - state->world().tanks[1]->armour; }
};
} // namespace

TEST(CollisionPass, ContactIsStrictAndFastModeShrinksItFrom611Entities) {
    struct Case {
        float distance;
        int total;
        int contacts;
    } cases[] = {
        {10.0f, 100, 0},                                 // exactly touching is not a contact
        {9.9f, 100, 2},  {9.9f, 610, 2}, {7.5f, 611, 0}, // 25 + 25 > 56.25 fails
        {7.0f, 611, 2},                                  // 25 + 25 > 49 holds
    };
    for (const Case& c : cases) {
        EXPECT_EQ(contactsAt(c.distance, c.total), c.contacts) << c.distance << " with " << c.total;
    }
}

TEST(CollisionPass, BorderWallMeetsACornerEntityJustOutsideBothEdges) {
    MatchFixture match;
    auto& state = *match.state;
    struct WallSpy : public Probe {
        using Probe::Probe;
        bool collide(std::shared_ptr<Collidable>& other, MatchWorld& s) override {
            seenAt = other->getPosition();
            seenKind = other->kind;
            return Probe::collide(other, s);
        }
        TwoFloats seenAt;
        EntityKind seenKind = EntityKind::Tank;
    };
    // A radius-5 spy at (35, 66) sits outside both the left and top edges, and the border wall it
    // meets is reported at (14, 46).
    auto spy = std::make_shared<WallSpy>(TwoFloats{35, 66}, 5.0f);
    state.world().addNPC(spy);
    state.update();
    EXPECT_EQ(spy->seenKind, EntityKind::Wall);
    EXPECT_FLOAT_EQ(spy->seenAt.x, 14.0f);
    EXPECT_FLOAT_EQ(spy->seenAt.y, 46.0f);
}

TEST(CollisionPass, OverlappingBulletsNeverMeet) {
    MatchFixture match;
    auto& state = *match.state;
    // Two bullets start at the same point with the same direction but different owners, and both
    // must stay unspent after the update.
    state.world().firePrimary({640, 300}, {1, 0}, {1, 1, 1}, L"Player1");
    state.world().firePrimary({640, 300}, {1, 0}, {1, 1, 1}, L"Player2");
    state.update();
    ASSERT_EQ(state.world().bullets.size(), 2u);
    EXPECT_FALSE(state.world().bullets[0]->spent);
    EXPECT_FALSE(state.world().bullets[1]->spent);
}

TEST(CollisionPass, BulletHittingAWallIsRemovedWithAFlash) {
    MatchFixture match;
    auto& state = *match.state;
    const Wall& wall = *state.world().walls.front();
    // Fired 40 units below the first wall and heading up, the bullet reaches it within four
    // updates, and its removal also shakes the arena and adds sparks.
    state.world().firePrimary({wall.x, wall.y + 40}, {0, -1}, {1, 1, 1}, L"Player1");
    match.updates(4);
    EXPECT_TRUE(state.world().bullets.empty());
    EXPECT_GT(state.arena.shakeAmount, 0.0f);
    EXPECT_FALSE(state.sparks.sparks.empty());
}

TEST(CollisionPass, MineArmsForTwoSecondsUnderItsOwnTank) {
    MatchFixture match;
    auto& state = *match.state;
    Tank& tank = match.tank(0);
    // A key press held for one update lays a mine under tank 0.
    state.keyPressed(L"P1Secondary", L"v", 0);
    state.update();
    state.keyReleased(L"P1Secondary", L"v", 0);
    ASSERT_EQ(state.world().mines.size(), 1u);
    // After 1 + 119 = 120 updates, which the test name treats as two seconds, the mine is still
    // unexploded and the tank is unhurt; the next update sets it off.
    match.updates(119);
    EXPECT_EQ(tank.armour, 1.0f);
    EXPECT_FALSE(state.world().mines.front()->exploded);
    state.update();
    EXPECT_TRUE(state.world().mines.front()->exploded);
    EXPECT_LT(tank.armour, 1.0f);
    EXPECT_EQ(state.world().shockwaves.size(), 1u);
    // An exploded mine is removed on the update after it explodes.
    state.update();
    EXPECT_TRUE(state.world().mines.empty());
}

TEST(CollisionPass, ABulletDealsItsEffectOnceAndASpentBulletTakesNoFurtherPart) {
    enum Thing { TankBehind, TankAhead, WallBelow, SlowFieldHere, NullFieldHere, ShockwaveAhead };
    struct Row {
        const char* what;
        std::vector<Thing> olderThanBullet; // in creation order
        TwoFloats at;
        TwoFloats direction;
        bool bouncing;
        int immunity;
        bool spent;
        bool silent;
        float armourLost;
    };
    const TwoFloats mid{640, 400};
    const TwoFloats nearLeftEdge{35, 400};
    // A plain hit costs the tanks 0.02 armour in total, and a bullet already spent by its first
    // contact takes no part in later contacts in the same pass.
    const Row rows[] = {
        {"a plain hit on a tank", {TankBehind}, mid, {1, 0}, false, 0, true, false, 0.02f},
        {"spent by a wall, then a field", {WallBelow, SlowFieldHere}, mid, {1, 0}, false, 0, true, false, 0.0f},
        {"spent by a tank, then a shockwave", {TankBehind, ShockwaveAhead}, mid, {1, 0}, false, 0, true, false, 0.02f},
        {"spent by a tank, then the border", {TankAhead}, nearLeftEdge, {-1, 0}, true, 0, true, false, 0.02f},
        {"spent by a tank, then a second tank", {TankBehind, TankAhead}, mid, {1, 0}, false, 0, true, false, 0.02f},
        {"immune after a bounce, on a tank", {TankBehind}, mid, {1, 0}, true, 2, false, false, 0.0f},
        {"stopped by a field, then a wall", {NullFieldHere, WallBelow}, mid, {1, 0}, true, 0, true, true, 0.0f},
        {"bounced by a wall", {WallBelow}, mid, {1, 0}, true, 0, false, false, 0.0f},
        {"bounced by the border", {}, nearLeftEdge, {-1, 0}, true, 0, false, false, 0.0f},
        {"slowed by a field", {SlowFieldHere}, mid, {1, 0}, false, 0, false, false, 0.0f},
    };
    for (const Row& row : rows) {
        ContactMatch match;
        auto& state = *match.state;
        const TwoFloats p = row.at;
        for (Thing thing : row.olderThanBullet) {
            switch (thing) {
            // Both tanks stand 19 units from the bullet's arrival point, one behind it and one
            // ahead along x.
            case TankBehind: match.tank(0).setPosition({p.x - 19, p.y}, true); break;
            case TankAhead: match.tank(1).setPosition({p.x + 19, p.y}, true); break;
            case WallBelow: state.world().addWall({p.x, p.y + 20}); break;
            case SlowFieldHere: match.fieldAt(p, std::make_shared<SlowField>()); break;
            case NullFieldHere: match.fieldAt(p, std::make_shared<NullField>()); break;
            case ShockwaveAhead:
                // Small enough to touch the bullet and not the tank behind it.
                state.world().addShockwave({p.x + 8, p.y}, {1, 1, 1});
                // A growth of 0.1 keeps the shockwave small enough for this one update.
                state.world().shockwaves.back()->growth = 0.1f;
                break;
            }
        }
        auto bullet = match.bulletTo(p, row.direction, row.bouncing);
        // An immunity of 2 lets a bouncing bullet pass through the tank with no effect at all.
        bullet->noCollideTimer = row.immunity;
        state.update();
        EXPECT_EQ(bullet->spent, row.spent) << row.what;
        EXPECT_EQ(bullet->silent, row.silent) << row.what;
        EXPECT_NEAR(match.armourLost(), row.armourLost, 1e-6f) << row.what;
        // A bullet spent in the pass must also be gone from the world's bullet list by the end of
        // the same update.
        const bool removed = std::find(state.world().bullets.begin(), state.world().bullets.end(), bullet) ==
                             state.world().bullets.end();
        EXPECT_EQ(removed, row.spent) << row.what;
    }
}

TEST(CollisionPass, BulletsFlyOverArmedMinesUnlessBulletsTriggerThemWhicheverIsOlder) {
    // All four combinations of creation order and the mine-triggering modifier are tried, so
    // neither outcome depends on which entity is older.
    for (bool mineFirst : {true, false}) {
        for (bool triggering : {false, true}) {
            ContactMatch match;
            auto& state = *match.state;
            if (triggering) state.applyModifierByName(L"Bullets trigger mines!");
            std::shared_ptr<Bullet> bullet;
            if (!mineFirst) bullet = match.bulletTo({640, 400}, {1, 0});
            state.world().addMine({648, 400}, L"Player1", match.tank(0).colour);
            if (mineFirst) bullet = match.bulletTo({640, 400}, {1, 0});
            const auto mine = state.world().mines.back();
            // Setting armingTimer to zero arms the mine at once, so only the modifier decides
            // whether the bullet, arriving 8 units short of the mine, sets it off.
            mine->armingTimer = 0;
            state.update();
            const std::string what =
                std::string(mineFirst ? "mine first" : "bullet first") + (triggering ? ", bullets trigger mines" : "");
            EXPECT_EQ(bullet->spent, triggering) << what;
            EXPECT_EQ(mine->exploded, triggering) << what;
        }
    }
}

TEST(CollisionPass, EveryBulletThatCracksTheMADButtonIsStoppedTheFourthIncluded) {
    ContactMatch match;
    auto& state = *match.state;
    state.world().addMADButton({640, 400});
    const MADButton& button = *state.world().madButton;
    for (int shot = 1; shot <= 5; ++shot) {
        // Each bullet starts from 10 units left of the button and heads toward it, so every shot
        // makes contact on its own update.
        auto bullet = match.bulletTo({630, 400}, {1, 0});
        state.update();
        EXPECT_EQ(button.hits, std::min(shot, MADButton::kHitsToBreak)) << "shot " << shot;
        // The broken button is intangible: the fifth bullet flies over it.
        EXPECT_EQ(bullet->spent, shot <= MADButton::kHitsToBreak) << "shot " << shot;
    }
}
