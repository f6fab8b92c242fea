/*
 * Checks arena entities by counting updates or calls: how long a shockwave stays solid and then
 * fades, that equal-speed sparks die together, that the MAD button breaks after four bullet hits
 * and is then pressed and removed, that a puddle cycles its modifiers, and that exploding mines
 * leave fields only when creators are registered.
 */
#include <gtest/gtest.h>

#include "src/game/Bullet.h"
#include "src/game/MADButton.h"
#include "src/game/Mine.h"
#include "src/game/Puddle.h"
#include "src/game/ShockwaveEntity.h"
#include "src/game/SparkEmitter.h"
#include "tests/support/MatchFixture.h"

TEST(ArenaEntities, ShockwaveGrowsTangiblyThenFades) {
    ShockwaveEntity wave({0, 0}, {1, 1, 1});
    int updates = 0;
    // grow is called until the wave turns intangible; the expected count allows a tolerance of
    // four.
    while (!wave.isIntangible()) {
        wave.grow();
        ++updates;
    }
    EXPECT_NEAR(updates, 36, 4);
    int fading = 0;
    while (!wave.grow()) ++fading;
    EXPECT_NEAR(fading + 1, 34, 2);
}

TEST(ArenaEntities, SparksOfOneSpeedLiveEquallyLong) {
    SparkEmitter sparks;
    sparks.minSpeed = sparks.maxSpeed = 3.0f;
    sparks.burst({10, 10});
    ASSERT_EQ(sparks.sparks.size(), 8u);
    while (sparks.sparks.size() == 8u) sparks.update();
    EXPECT_TRUE(sparks.sparks.empty());
}

TEST(ArenaEntities, MADButtonBreaksAfterFourHitsThenATankPressesIt) {
    MatchFixture match;
    auto& state = *match.state;
    state.world().addMADButton({640, 400});
    auto button = state.world().madButton;
    std::shared_ptr<Collidable> bullet =
        std::make_shared<Bullet>(TwoFloats{640, 400}, TwoFloats{1, 0}, ThreeFloats{1, 1, 1}, L"Player1");
    std::shared_ptr<Collidable> tank = state.world().tanks[0];
    float spokeSteps[5];
    // Five rounds: each measures one spoke step and then hits, except the last, which only
    // measures. Step 0 is taken before any hit and step 4 after all four.
    for (int hit = 0; hit <= 4; ++hit) {
        const float before = button->spokeAngle;
        button->update({}, {});
        spokeSteps[hit] = button->spokeAngle - before;
        if (hit < 4) {
            EXPECT_TRUE(button->collide(bullet, state.world()));
        }
    }
    EXPECT_NEAR(spokeSteps[0], 0.0025f, 1e-6f);
    EXPECT_NEAR(spokeSteps[4], 0.02f, 1e-6f);
    EXPECT_TRUE(button->isIntangible());
    EXPECT_FALSE(button->canCollideWith(EntityKind::Bullet));
    // Once broken, a bullet no longer presses the button; only the tank contact after it does.
    button->collide(bullet, state.world());
    EXPECT_FALSE(button->pressed);
    button->collide(tank, state.world());
    EXPECT_TRUE(button->pressed);
    // One game update after pressing removes the button from the world.
    state.update();
    EXPECT_FALSE(state.world().madButton);
}

TEST(ArenaEntities, FieldCyclesItsBehavioursEveryTwentyTwoUpdates) {
    struct Behaviour : PuddleCollisionModifier {
        explicit Behaviour(float shade) : colour{shade, 0, 0} {}
        void onTank(Puddle&, Tank&, MatchWorld&) override { ++tanks; }
        void onBullet(Puddle&, Bullet&, MatchWorld&) override {}
        void onZombie(Puddle&, NPC&, MatchWorld&) override {}
        ThreeFloats getColour() override { return colour; }
        ThreeFloats colour;
        int tanks = 0;
    };
    MatchFixture match;
    Puddle field({0, 0});
    auto first = std::make_shared<Behaviour>(0.1f);
    auto second = std::make_shared<Behaviour>(0.2f);
    field.addModifier(first);
    field.addModifier(second);
    // Twenty-one updates stay on the first modifier; the 22nd switches to the second.
    for (int i = 0; i < 21; ++i) field.update();
    EXPECT_EQ(field.current, 0);
    field.update();
    EXPECT_EQ(field.current, 1);
    // Only the current modifier receives the tank contact.
    field.onTank(match.tank(0), match.state->world());
    EXPECT_EQ(first->tanks, 0);
    EXPECT_EQ(second->tanks, 1);
    // With two modifiers, 22 more updates wrap current back to 0.
    for (int i = 0; i < 22; ++i) field.update();
    EXPECT_EQ(field.current, 0);
}

TEST(ArenaEntities, MineFieldsAreLeftOnlyWhileFieldEffectsAreOn) {
    struct Creator : PuddleCollisionCreatorBase {
        std::shared_ptr<PuddleCollisionModifier> create(std::shared_ptr<Mine>) override { return nullptr; }
    };
    MatchFixture match;
    auto& state = *match.state;
    auto mine = std::make_shared<Mine>(TwoFloats{300, 300}, L"Player1", ThreeFloats{1, 1, 1});
    // With no field creators registered, an exploding mine leaves no puddle.
    state.world().explodeMine(mine);
    EXPECT_TRUE(state.world().puddles.empty());
    Creator creator;
    state.world().fieldCreators.push_back(&creator);
    // The same creator is registered twice, and the single puddle is expected to get one modifier
    // per entry, even though create returns nullptr.
    state.world().fieldCreators.push_back(&creator);
    state.world().explodeMine(mine);
    ASSERT_EQ(state.world().puddles.size(), 1u);
    EXPECT_EQ(state.world().puddles[0]->modifiers.size(), 2u);
}
