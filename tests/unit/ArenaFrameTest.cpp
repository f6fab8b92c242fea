/*
 * Tests ArenaFrame through the calls a RecordingDrawer records: the frame's layout, how a flash
 * changes the background and border colours and the shake, that shake strength 0 never moves the
 * picture, that a shake rotates about the middle of the drawing area and back, and how the accent
 * colours pick new goals. setRandomCounter fixes the random choices so the picks repeat between
 * runs.
 */
#include <gtest/gtest.h>

#include "src/ArenaFrame.h"
#include "helper/Random.h"
#include "tests/support/RecordingDrawer.h"

TEST(ArenaFrame, FrameIsDrawnAroundTheArena) {
    ArenaFrame arena;
    RecordingDrawer drawer;
    arena.drawFrame(drawer);
    // Four border rectangles, two edge lines, two side bars and eight corner pictures, in that
    // order; the indices below rely on this order.
    ASSERT_EQ(drawer.calls.size(), 4u + 2u + 2u + 8u);
    const auto& c = drawer.calls;
    // Border with room for the shake.
    EXPECT_EQ(c[1].position.y, 720 - 32);
    EXPECT_EQ(c[1].size.x, 1280 + 128);
    EXPECT_EQ(c[3].position.x, 1280 - 32);
    // Edge lines through six points each, starting in accent A.
    EXPECT_EQ(c[4].op, "drawConnectedLines");
    // For the connected lines the checked size.x is the point count.
    EXPECT_EQ(c[4].size.x, 6);
    EXPECT_EQ(c[4].position.y, 64);
    EXPECT_EQ(c[5].position.y, 720 - 32);
    EXPECT_EQ(c[4].colour.z, 0.33f);
    // Side bars in accent A and B.
    EXPECT_EQ(c[7].position.x, 1280 - 34);
    EXPECT_EQ(c[7].size.y, 720 - 116);
    EXPECT_EQ(c[7].colour.y, 0.33f);
    // The corner pictures are mirrored into the four corners.
    EXPECT_EQ(c[11].name, L"ArenaCornerBack");
    // Negative sizes mirror the corner picture on both axes.
    EXPECT_EQ(c[11].size.x, -1);
    EXPECT_EQ(c[11].size.y, -1);
    EXPECT_EQ(c[15].name, L"ArenaCornerLine");
    EXPECT_EQ(c[15].position.x, 1280 - 30);
}

TEST(ArenaFrame, FlashBrightensOneBackgroundChannelAndTheOtherBorderChannels) {
    // The seed decides which background channel the flash raises.
    setRandomCounter(77);
    ArenaFrame arena;
    arena.flash(ArenaFrame::kPreviewFlash, 1.0f, 0.5f);
    const float bg[3] = {arena.backgroundColour.x, arena.backgroundColour.y, arena.backgroundColour.z};
    const float border[3] = {arena.borderColour.x, arena.borderColour.y, arena.borderColour.z};
    // Exactly one background channel goes from 0.125 to 0.375 while its border channel stays at
    // 0.1875; the other two border channels rise by 0.125 to 0.3125.
    int raised = 0;
    for (int c = 0; c < 3; ++c) {
        if (bg[c] != 0.125f) {
            ++raised;
            EXPECT_FLOAT_EQ(bg[c], 0.375f);
            EXPECT_EQ(border[c], 0.1875f);
        } else {
            EXPECT_FLOAT_EQ(border[c], 0.3125f);
        }
    }
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(arena.shakeAmount, 1.0f);
    // The two flashes with zero arguments still raise shakeAmount from 1 to 2.
    arena.flash(ArenaFrame::kPreviewFlash, 0.0f, 0.0f);
    arena.flash(ArenaFrame::kPreviewFlash, 0.0f, 0.0f);
    EXPECT_EQ(arena.shakeAmount, 2.0f);
    // Eased back to rest after five frames at rate 0.2.
    for (int i = 0; i < 5; ++i) arena.updateColours();
    EXPECT_EQ(arena.backgroundColour.x, 0.125f);
    EXPECT_EQ(arena.borderColour.y, 0.1875f);
}

TEST(ArenaFrame, WithoutScreenShakeThePictureNeverMoves) {
    ArenaFrame arena;
    arena.addShake();
    arena.addShake();
    RecordingDrawer drawer;
    for (int i = 0; i < 45; ++i) {
        arena.updateShake();
        // Strength 0 gives a zero offset every frame, and 45 updates drain the two added shakes to
        // at most zero.
        float offset = arena.shakeOn(drawer, 0.0f);
        EXPECT_EQ(offset, 0.0f);
        arena.shakeOff(drawer, offset);
    }
    EXPECT_LE(arena.shakeAmount, 0.0f);
    // No recorded call may carry a non-zero size.x.
    for (const auto& call : drawer.calls) EXPECT_EQ(call.size.x, 0.0f) << call.op;
}

TEST(ArenaFrame, TheShakeTurnsThePictureAboutTheMiddleOfTheDrawingAreaAndBack) {
    struct Case {
        float width;
        float height;
    };
    // Three area sizes show that the pivot follows the drawer's area rather than a fixed 1280x720.
    for (const Case& c : {Case{1280, 720}, Case{1280, 800}, Case{960, 540}}) {
        ArenaFrame arena;
        arena.addShake();
        arena.updateShake(); // away from phase 0, where the offset is nothing
        RecordingDrawer drawer;
        drawer.area[0] = c.width;
        drawer.area[1] = c.height;
        const float offset = arena.shakeOn(drawer, 1.0f);
        arena.shakeOff(drawer, offset);
        ASSERT_NE(offset, 0.0f);
        // shakeOn and shakeOff each rotate once, by opposite angles, so the angles sum to zero.
        ASSERT_EQ(drawer.count("rotate"), 2);
        float turned = 0.0f;
        for (const auto& call : drawer.calls) {
            if (call.op != "rotate") continue;
            EXPECT_EQ(call.position.x, c.width / 2) << c.width << "x" << c.height;
            EXPECT_EQ(call.position.y, c.height / 2) << c.width << "x" << c.height;
            turned += call.angle;
        }
        EXPECT_EQ(turned, 0.0f);
    }
}

TEST(ArenaFrame, AccentColoursWanderBetweenPrimariesButNeverToWhite) {
    setRandomCounter(5);
    ArenaFrame arena;
    ThreeFloats previous = arena.accentColourB;
    int changes = 0;
    // 201 * 20 frames give the B tween time to pick a new goal many times.
    for (int frame = 0; frame < 201 * 20; ++frame) {
        arena.updateColours();
        if (arena.accentTweenB.isFinished()) continue;
        // Progress 0 marks a tween that has just started, which is when its new goal can be read.
        // Every channel must be 1 or 0.33, the goal must not be all 1 (white), and it must differ
        // from the previous goal.
        if (arena.accentTweenB.progress == 0.0f) {
            const ThreeFloats goal = arena.accentTweenB.end;
            for (float channel : {goal.x, goal.y, goal.z}) EXPECT_TRUE(channel == 1.0f || channel == 0.33f);
            EXPECT_FALSE(goal.x == 1.0f && goal.y == 1.0f && goal.z == 1.0f);
            EXPECT_FALSE(goal.x == previous.x && goal.y == previous.y && goal.z == previous.z);
            previous = goal;
            ++changes;
        }
    }
    // At least 15 goal changes are expected over the run.
    EXPECT_GE(changes, 15);
}
