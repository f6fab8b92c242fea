/*
 * Drives LoadingScreen through a fake application whose resource lists can be filled per test,
 * drawing one frame per call into a recording drawer. Each draw loads at most one font, updates
 * the fraction the spiral shows, and once everything is loaded runs an exit fade, at whose end the
 * screen requests the start state.
 */
#include <gtest/gtest.h>

#include "tests/support/FakeApplication.h"
#include "tests/support/RecordingDrawer.h"
#include "src/states/LoadingScreen.h"

namespace {
// Empties all five resource lists so each test loads only what it adds itself.
struct EmptyStore : ::testing::Test {
    FakeApplication app;
    RecordingDrawer drawer;
    void SetUp() override {
        app.resources.atlases.clear();
        app.resources.effects.clear();
        app.resources.fonts.clear();
        app.resources.soundFiles.clear();
        app.resources.backgroundSoundFiles.clear();
    }
};
} // namespace

TEST_F(EmptyStore, FadesAndSwitchesToTheStartStateAfterAboutFiftyFrames) {
    LoadingScreen screen(&app, nullptr);
    int frames = 0;
    // The 200-frame cap ends the loop even if the screen never asks to switch.
    while (app.requestedStates.empty() && frames < 200) {
        screen.draw(drawer, 0.0f);
        ++frames;
    }
    ASSERT_EQ(app.requestedStates.size(), 1u);
    EXPECT_EQ(app.requestedStates[0], L"-start state-");
    // With nothing to load, the fade alone takes about 50 frames.
    EXPECT_NEAR(frames, 50, 1);
}

TEST_F(EmptyStore, FontsLoadOnePerFrameAndTheSpiralFollowsTheFraction) {
    app.resources.fonts.push_back(std::make_shared<FontDescription>(FontDescription{L"A", FilePath(L"a.otf"), 10}));
    app.resources.fonts.push_back(std::make_shared<FontDescription>(FontDescription{L"B", FilePath(L"b.otf"), 20}));
    LoadingScreen screen(&app, nullptr);
    screen.draw(drawer, 0.0f);
    EXPECT_EQ(drawer.count("loadFont"), 1);
    // Two fonts at one per draw: after the first draw 1 of 2 is loaded (0.5) and no fade has
    // begun; after the second 2 of 2 (1.0) and the fade has started.
    EXPECT_FLOAT_EQ(screen.getShownFraction(), 0.5f);
    EXPECT_FLOAT_EQ(screen.getExitFade(), 0.0f);
    screen.draw(drawer, 0.0f);
    EXPECT_EQ(drawer.count("loadFont"), 2);
    EXPECT_FLOAT_EQ(screen.getShownFraction(), 1.0f);
    EXPECT_GT(screen.getExitFade(), 0.0f);
    // The centre of the spiral's last step is lit.
    float brightest = 0;
    // Scans every cell of the grid for the brightest value.
    for (int r = 0; r < LoadingScreen::kRows; ++r)
        for (int c = 0; c < LoadingScreen::kColumns; ++c) brightest = std::max(brightest, screen.getCell(c, r));
    EXPECT_GT(brightest, 0.9f);
}
