#include <gtest/gtest.h>

#include "src/game/Bullet.h"
#include "src/game/Mine.h"
#include "src/game/Wall.h"
#include "tests/support/MatchFixture.h"

namespace {
/// A creature that only meets other probes and counts its contacts.
class Probe : public NPC {
public:
    Probe(TwoFloats position, float r, bool social = true) : NPC(L"Probe", position), radius(r), meets(social) {}
    bool canCollideWith(const std::wstring& other) const override { return meets && other == L"Probe"; }
    bool collide(std::shared_ptr<Collidable>&, GamePlayState&) override {
        ++contacts;
        return false;
    }
    float getRadius() const override { return radius; }
    const ThreeFloats& getColour() const override { return colour; }
    void update(GamePlayState&) override {}
    void draw(Drawer&, float) override {}
    bool isDead() const override { return false; }

    float radius;
    bool meets;
    int contacts = 0;
    ThreeFloats colour{1, 1, 1};
};

/// Two radius-5 probes `distance` apart in an otherwise busy arena of `total` collidables.
int contactsAt(float distance, int total) {
    MatchFixture match;
    auto& state = *match.state;
    auto a = std::make_shared<Probe>(TwoFloats{640, 300}, 5.0f);
    auto b = std::make_shared<Probe>(TwoFloats{640 + distance, 300}, 5.0f);
    state.addNPC(a);
    state.addNPC(b);
    while (static_cast<int>(state.collidables.size()) < total) {
        state.addNPC(std::make_shared<Probe>(TwoFloats{640, 500}, 1.0f, false));
    }
    state.update();
    return a->contacts + b->contacts;
}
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
        bool collide(std::shared_ptr<Collidable>& other, GamePlayState& s) override {
            seenAt = other->getPosition();
            seenKind = other->typeName;
            return Probe::collide(other, s);
        }
        TwoFloats seenAt;
        std::wstring seenKind;
    };
    auto spy = std::make_shared<WallSpy>(TwoFloats{35, 66}, 5.0f);
    state.addNPC(spy);
    state.update();
    EXPECT_EQ(spy->seenKind, L"Wall");
    EXPECT_FLOAT_EQ(spy->seenAt.x, 14.0f);
    EXPECT_FLOAT_EQ(spy->seenAt.y, 46.0f);
}

TEST(CollisionPass, OverlappingBulletsNeverMeet) {
    MatchFixture match;
    auto& state = *match.state;
    state.firePrimary({640, 300}, {1, 0}, {1, 1, 1}, L"Player1");
    state.firePrimary({640, 300}, {1, 0}, {1, 1, 1}, L"Player2");
    state.update();
    ASSERT_EQ(state.bullets.size(), 2u);
    EXPECT_FALSE(state.bullets[0]->spent);
    EXPECT_FALSE(state.bullets[1]->spent);
}

TEST(CollisionPass, BulletHittingAWallIsRemovedWithAFlash) {
    MatchFixture match;
    auto& state = *match.state;
    const Wall& wall = *state.walls.front();
    state.firePrimary({wall.x, wall.y + 40}, {0, -1}, {1, 1, 1}, L"Player1");
    match.updates(4);
    EXPECT_TRUE(state.bullets.empty());
    EXPECT_GT(state.arena.shakeAmount, 0.0f);
    EXPECT_FALSE(state.sparks.sparks.empty());
}

TEST(CollisionPass, MineArmsForTwoSecondsUnderItsOwnTank) {
    MatchFixture match;
    auto& state = *match.state;
    Tank& tank = match.tank(0);
    state.keyPressed(L"P1Secondary", L"v", 0);
    state.update();
    state.keyReleased(L"P1Secondary", L"v", 0);
    ASSERT_EQ(state.mines.size(), 1u);
    match.updates(119);
    EXPECT_EQ(tank.armour, 1.0f);
    EXPECT_FALSE(state.mines.front()->exploded);
    state.update();
    EXPECT_TRUE(state.mines.front()->exploded);
    EXPECT_LT(tank.armour, 1.0f);
    EXPECT_EQ(state.shockwaves.size(), 1u);
    state.update();
    EXPECT_TRUE(state.mines.empty());
}
