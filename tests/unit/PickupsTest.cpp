/*
 * Tests the pickup generators that fill the arena at match start and replace collected pickups,
 * collection by tanks and by shots, and placement in a crowded arena. It also covers how pickups
 * and the pickup banner are drawn. Generator tests empty the arena with takePickups between
 * spawnReplacement calls, so each call has room and the placed names can be counted. Collection
 * tests run GamePlayState::update on a MatchFixture, then inspect the world and the screen's
 * pickup banner. Drawing tests record calls on a RecordingDrawer and check their names, positions
 * and colours.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "src/game/Bullet.h"
#include "src/game/MADButton.h"
#include "src/game/Wall.h"
#include "src/game/pickups/GradedGenerator.h"
#include "src/game/pickups/MADGenerator.h"
#include "src/game/pickups/OriginalGenerator.h"
#include "src/game/pickups/Pickup.h"
#include "src/game/pickups/PickupTextBanner.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/RecordingDrawer.h"
#include "src/game/MatchScreen.h"

namespace {
/// Names of the pickups in the arena; clears the arena so the next placement has room.
std::vector<std::wstring> takePickups(GamePlayState& state) {
    // Copying the names before clearing keeps them in placement order and leaves the next
    // spawnReplacement an empty arena.
    std::vector<std::wstring> names;
    for (const auto& pickup : state.world().pickups) names.push_back(pickup->name);
    state.world().pickups.clear();
    return names;
}
} // namespace

TEST(PickupGenerators, EachGeneratorStartsTheMatchWithItsPickups) {
    struct Case {
        const wchar_t* generator;
        int maxPickups;
        size_t pickups;
        bool madButton;
    };
    // Each row gives the generator, the max pickups, the expected starting count and whether a MAD
    // button appears. OriginalGenerator fills up to maxPickups, and an unknown name still starts
    // with maxPickups pickups and no button.
    const Case cases[] = {
        {L"NullGenerator", 4, 0, false},   {L"OriginalGenerator", 1, 1, false}, {L"OriginalGenerator", 4, 4, false},
        {L"GradedGenerator", 3, 3, false}, {L"MADGenerator", 2, 2, true},       {L"NoSuchGenerator", 2, 2, false},
    };
    for (const Case& c : cases) {
        auto data = std::make_shared<RumblorGlobalData>();
        data->setPickupGeneratorName(c.generator);
        data->setMaxPickups(c.maxPickups);
        data->setMusicOn(false);
        FakeApplication application(data);
        // The seed is set before the GamePlayState is built, so the initial placement depends on
        // it.
        data->matchSeed = 11;
        GamePlayState state(&application, nullptr);
        EXPECT_EQ(state.world().pickups.size(), c.pickups) << c.generator;
        EXPECT_EQ(state.world().madButton != nullptr, c.madButton) << c.generator;
        if (c.madButton) {
            EXPECT_FLOAT_EQ(state.world().madButton->x, 640.0f);
        }
        for (const auto& pickup : state.world().pickups) {
            EXPECT_FALSE(pickup->name.empty()) << c.generator;
            // Never within 64 units of the edge of a wall or tank that was there first.
            auto expectClear = [&](const Collidable& other) {
                // Squared distances avoid a square root. With a radius of 20, for example, centres
                // must be at least 84 apart, 7056 squared.
                const float dx = other.x - pickup->x;
                const float dy = other.y - pickup->y;
                const float clearance = other.getRadius() + 64.0f;
                EXPECT_GE(dx * dx + dy * dy, clearance * clearance) << c.generator;
            };
            for (const auto& tank : state.world().tanks) expectClear(*tank);
            for (const auto& wall : state.world().walls) expectClear(*wall);
        }
    }
}

TEST(PickupGenerators, OriginalGeneratorPlacesFortyEightEffectsThenStops) {
    MatchFixture match(2);
    GamePlayState& state = *match.state;
    OriginalGenerator generator(match.data->modifierRegistry);
    generator.spawnInitial(state.world(), 2);
    std::multiset<std::wstring> placed;
    // Sixty rounds exceed the 48 placements the generator makes, so later spawnReplacement calls
    // place nothing.
    for (int collected = 0; collected < 60; ++collected) {
        for (const auto& name : takePickups(state)) placed.insert(name);
        generator.spawnReplacement(state.world());
    }
    // A multiset keeps repeats, so four copies of one effect and a single copy of another are both
    // counted.
    EXPECT_EQ(placed.size(), 48u);
    EXPECT_EQ(placed.count(L"Increase primary rate!"), 4u);
    EXPECT_EQ(placed.count(L"Bullets heal!"), 1u);
    // The game's own registry keeps its lists; only the shared use counts ran down.
    EXPECT_EQ(match.data->modifierRegistry.available.size(), 37u);
}

TEST(PickupGenerators, GradedGeneratorClimbsOneGradeAtATime) {
    MatchFixture match(2);
    GamePlayState& state = *match.state;
    const ModifierRegistry& registry = match.data->modifierRegistry;
    GradedGenerator generator(registry);
    // The four grade counters begin with 39 effects in all.
    EXPECT_EQ(generator.leftAtGrade[0] + generator.leftAtGrade[1] + generator.leftAtGrade[2] + generator.leftAtGrade[3],
              39);
    generator.spawnInitial(state.world(), 2);
    std::vector<std::wstring> placed = takePickups(state);
    // Each replacement is taken out at once, so placed holds the two initial pickups followed by
    // the replacements in order.
    for (int i = 0; i < 60; ++i) {
        generator.spawnReplacement(state.world());
        for (const auto& name : takePickups(state)) placed.push_back(name);
    }
    // A level lasts as many draws as its grade has effects; draws that find nothing place nothing.
    EXPECT_EQ(generator.level, 4);
    // Draws that find nothing keep the total at or below 39.
    EXPECT_LE(placed.size(), 39u);
    ASSERT_GE(placed.size(), 7u);
    // The first seven placements are grade 0 and the last is grade 1 or higher, so grades are
    // reached in order.
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(registry.creators.at(placed[i])->getGrade(), 0) << placed[i];
    EXPECT_GE(registry.creators.at(placed.back())->getGrade(), 1);
}

TEST(PickupGenerators, MADButtonLetsEveryGradeThroughAndTopsUpToTwo) {
    MatchFixture match(2);
    GamePlayState& state = *match.state;
    MADGenerator generator(match.data->modifierRegistry);
    // Even with one initial pickup requested, the generator adds the MAD button.
    generator.spawnInitial(state.world(), 1);
    ASSERT_TRUE(state.world().madButton);
    EXPECT_EQ(generator.maxGrade, 2);
    // Until the button is pressed, no pickup above grade 2 may appear.
    for (int i = 0; i < 40; ++i) {
        for (const auto& name : takePickups(state))
            EXPECT_LE(match.data->modifierRegistry.creators.at(name)->getGrade(), 2);
        generator.spawnReplacement(state.world());
    }
    takePickups(state);
    // Each press raises the grade cap by one, here from 2 to 3.
    generator.madButtonPressed(state.world());
    EXPECT_EQ(generator.maxGrade, 3);
    // Only grade-3 effects are left, and two of them arrive at once.
    ASSERT_EQ(state.world().pickups.size(), 2u);
    for (const auto& pickup : state.world().pickups)
        EXPECT_EQ(match.data->modifierRegistry.creators.at(pickup->name)->getGrade(), 3);
    // A second press with two pickups already present adds none, so the button tops up to two
    // rather than adding two more.
    generator.madButtonPressed(state.world());
    EXPECT_EQ(state.world().pickups.size(), 2u);
}

TEST(Pickups, ATankCollectsThePickupTheEffectIsAppliedReplacedAndAnnounced) {
    MatchFixture match(2, 7, L"OriginalGenerator");
    GamePlayState& state = *match.state;
    ASSERT_EQ(state.world().pickups.size(), 2u);
    Tank& tank = match.tank(0);
    tank.armour = 0.5f;
    std::shared_ptr<Pickup> pickup = state.world().pickups[0];
    // The name decides which effect is applied, so renaming the pickup selects "No recoil!"
    // whatever it was placed as.
    pickup->name = L"No recoil!";
    // Placing it on the tank's position makes the two overlap on the next update.
    pickup->setPosition(tank.getPosition());
    state.update();
    // The count stays at 2 because the collected pickup is replaced. The check that follows shows
    // the collected object itself is gone.
    EXPECT_EQ(state.world().pickups.size(), 2u);
    EXPECT_EQ(std::count(state.world().pickups.begin(), state.world().pickups.end(), pickup), 0);
    EXPECT_TRUE(tank.noRecoil);
    // Collecting also raised armour from 0.5 to 0.7.
    EXPECT_NEAR(tank.armour, 0.7f, 1e-5f);
    ASSERT_EQ(state.screen->pickupBanner.lines.size(), 1u);
    EXPECT_EQ(state.screen->pickupBanner.lines[0].text, L"No recoil!");
    // The banner line takes the collecting tank's colour.
    EXPECT_EQ(state.screen->pickupBanner.lines[0].colour.x, tank.colour.x);
    EXPECT_EQ(state.screen->pickupBanner.lines[0].colour.z, tank.colour.z);
}

TEST(Pickups, BulletsPassThroughUntilShotsCollectPickups) {
    MatchFixture match(2);
    GamePlayState& state = *match.state;
    state.world().spawnPickup(L"");
    std::shared_ptr<Pickup> pickup = state.world().pickups[0];
    const ThreeFloats shotColour{0.25f, 0.5f, 0.75f};
    // This bullet passes through the pickup before shots can collect, so it must leave the pickup
    // in place.
    state.world().addBullet(pickup->getPosition(), {0.0f, 1.0f}, shotColour, L"Tester");
    state.update();
    EXPECT_FALSE(pickup->collected);
    EXPECT_EQ(state.world().pickups.size(), 1u);

    state.world().enableShotsCollectPickups();
    state.world().addBullet(pickup->getPosition(), {0.0f, 1.0f}, shotColour, L"Tester");
    state.update();
    // Collected with an empty name: nothing applied, an empty line announced in the shot's colour.
    EXPECT_TRUE(state.world().pickups.empty());
    ASSERT_EQ(state.screen->pickupBanner.lines.size(), 1u);
    EXPECT_EQ(state.screen->pickupBanner.lines[0].text, L"");
    EXPECT_EQ(state.screen->pickupBanner.lines[0].colour.y, 0.5f);
    // Pickups placed later take the flag at once.
    state.world().spawnPickup(L"");
    // A pickup spawned after enableShotsCollectPickups gets bulletsCollect set when it is placed.
    EXPECT_TRUE(state.world().pickups[0]->bulletsCollect);
}

TEST(Pickups, PlacementInAFullArenaGivesUpAndStillPlacesThePickup) {
    MatchFixture match(2);
    GamePlayState& state = *match.state;
    // Walls every 60 units from (40, 70) cover the arena, so no spot meets the usual clearance.
    for (float x = 40; x < 1280; x += 60) {
        for (float y = 70; y < 720; y += 60) state.world().addWall({x, y});
    }
    state.world().spawnPickup(L"Giant tanks!");
    ASSERT_EQ(state.world().pickups.size(), 1u);
    // Even after giving up, the pickup stays at least 56 units in from x = 0 and from y = 720.
    EXPECT_GE(state.world().pickups[0]->x, 56.0f);
    EXPECT_LE(state.world().pickups[0]->y, 720.0f - 56.0f);
}

TEST(PickupTextBanner, EachLineCrossesTheScreenIn134UpdatesThenTheNextStarts) {
    // The lines leave at the right edge of whatever width the drawing area has.
    for (const float width : {1280.0f, 800.0f}) {
        SCOPED_TRACE(width);
        PickupTextBanner banner(width);
        banner.update();
        // With no lines, the banner waits at x = -640 for either width.
        EXPECT_FLOAT_EQ(banner.x, -640.0f);

        banner.addLine(L"Bee mines!", {1.0f, 0.5f, 0.5f});
        banner.addLine(L"Mine diarrhea!", {0.5f, 1.0f, 0.5f});
        // The start depends on the first line's length: "Bee mines!" has 10 characters, so x =
        // -(10 × 48 + 125) = -605.
        EXPECT_FLOAT_EQ(banner.x, -(10 * 48.0f + 125.0f));
        float previous = banner.x;
        float firstStep = 0.0f;
        float middleStep = 0.0f;
        // 134 updates carry the line from its start exactly to the right edge, moving right on
        // every one.
        for (int update = 1; update <= 134; ++update) {
            banner.update();
            EXPECT_GT(banner.x, previous) << update;
            if (update == 1) firstStep = banner.x - previous;
            if (update == 67) middleStep = banner.x - previous;
            previous = banner.x;
        }
        EXPECT_FLOAT_EQ(banner.x, width);
        // It rushes in, lingers while the text is in the middle, and rushes out.
        EXPECT_GT(firstStep, 5.0f * middleStep);
        ASSERT_EQ(banner.lines.size(), 2u);
        EXPECT_EQ(banner.lines[0].text, L"Bee mines!");

        // One more update drops the finished line and puts the next at its own start, -(14 × 48 +
        // 118) = -790.
        banner.update();
        ASSERT_EQ(banner.lines.size(), 1u);
        EXPECT_EQ(banner.lines[0].text, L"Mine diarrhea!");
        EXPECT_FLOAT_EQ(banner.x, -(14 * 48.0f + 118.0f));
        // 134 updates cross the screen and one more drops the line, after which x rests at -width.
        for (int update = 0; update < 135; ++update) banner.update();
        EXPECT_TRUE(banner.lines.empty());
        EXPECT_FLOAT_EQ(banner.x, -width);
    }
}

TEST(PickupDrawing, BoxOrPresentInTheBorderColourWithATurnedShadeOnTop) {
    RecordingDrawer drawer;
    Pickup pickup({320.0f, 200.0f}, L"Bee mines!");
    const ThreeFloats a{1.0f, 0.0f, 0.0f};
    const ThreeFloats b{0.0f, 0.0f, 1.0f};
    const ThreeFloats border{0.2f, 0.2f, 0.2f};
    // With present false the pickup draws as PickupBack then PickupTop, and with present true as
    // PresentBack then PresentTop.
    pickup.draw(drawer, 0.0f, a, b, border);
    pickup.present = true;
    pickup.draw(drawer, 0.0f, a, b, border);
    ASSERT_EQ(drawer.calls.size(), 4u);
    EXPECT_EQ(drawer.calls[0].name, L"PickupBack");
    // The back is drawn 13.5 left of the centre x of 320, in the border colour.
    EXPECT_FLOAT_EQ(drawer.calls[0].position.x, 306.5f);
    EXPECT_FLOAT_EQ(drawer.calls[0].colour.x, 0.2f);
    // A quarter of the way across: shade (0.75, 0, 0.25), drawn as (g, b, r).
    EXPECT_EQ(drawer.calls[1].name, L"PickupTop");
    EXPECT_FLOAT_EQ(drawer.calls[1].colour.x, 0.0f);
    EXPECT_FLOAT_EQ(drawer.calls[1].colour.y, 0.25f);
    EXPECT_FLOAT_EQ(drawer.calls[1].colour.z, 0.75f);
    EXPECT_EQ(drawer.calls[2].name, L"PresentBack");
    // The present's back is drawn 16.5 above the centre y of 200.
    EXPECT_FLOAT_EQ(drawer.calls[2].position.y, 183.5f);
    EXPECT_EQ(drawer.calls[3].name, L"PresentTop");
}

TEST(PickupDrawing, BannerShowsOnlyItsFirstLineWithAShadow) {
    RecordingDrawer drawer;
    PickupTextBanner banner(1280.0f);
    // An empty banner draws nothing at all.
    banner.draw(drawer);
    EXPECT_TRUE(drawer.calls.empty());
    banner.addLine(L"Giant tanks!", {0.5f, 1.0f, 0.5f});
    banner.addLine(L"No recoil!", {1.0f, 1.0f, 1.0f});
    banner.draw(drawer);
    // Only the first line is drawn: one backing image, its text twice as shadow then text, and the
    // second line not at all.
    EXPECT_EQ(drawer.count("drawImage", L"PickupTextLines"), 1);
    EXPECT_EQ(drawer.count("drawTextWithLayout", L"Giant tanks!"), 2);
    EXPECT_EQ(drawer.count("drawTextWithLayout", L"No recoil!"), 0);
    // The calls come as image, shadow, text, so calls[1] is the shadow, with zero green and 126
    // right of banner.x.
    const auto& shadow = drawer.calls[1];
    EXPECT_FLOAT_EQ(shadow.colour.y, 0.0f);
    EXPECT_FLOAT_EQ(shadow.position.x, banner.x + 126.0f);
    // The text itself is 32 below the middle of the 720-high area and keeps the line's green of 1.
    EXPECT_FLOAT_EQ(drawer.calls[2].position.y, 720.0f * 0.5f + 32.0f);
    EXPECT_FLOAT_EQ(drawer.calls[2].colour.y, 1.0f);
}
