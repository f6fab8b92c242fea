/*
 * FrameClock runs a fixed-step loop. Each frame calls beginFrame with a millisecond tick and then
 * takeStep until it returns false. The clock keeps a smoothed frame time that starts at 1/60 s.
 */
#include <gtest/gtest.h>

#include "helper/FrameClock.h"

namespace {
/// Runs one frame and returns the number of updates it allowed.
int frame(FrameClock& clock, uint32_t now) {
    clock.beginFrame(now);
    int updates = 0;
    while (clock.takeStep()) ++updates;
    return updates;
}
} // namespace

TEST(FrameClock, AHalfSecondFrameRunsOneUpdateAndSlowsTheGameDown) {
    FrameClock clock;
    frame(clock, 0);
    FrameClock fresh;
    EXPECT_EQ(frame(fresh, 500), 1);
    // 1/60 plus (0.5 − 1/60)/32 is 0.01667 + 0.01510, about 0.0318: one thirty-second of the gap
    // is folded in.
    EXPECT_NEAR(fresh.getSmoothedFrameTime(), 1.0f / 60 + (0.5f - 1.0f / 60) / 32, 1e-6);
    EXPECT_NEAR(fresh.getSmoothedFrameTime(), 0.0318f, 1e-4);
    EXPECT_NEAR(fresh.interpolation(), 0.25f, 1e-4);
}

TEST(FrameClock, SteadySixtyHertzAveragesOneUpdatePerFrame) {
    FrameClock clock;
    int updates = 0;
    const int frames = 600;
    for (int i = 1; i <= frames; ++i) updates += frame(clock, static_cast<uint32_t>(i * 1000.0 / 60.0));
    EXPECT_NEAR(updates, frames, 3);
}

TEST(FrameClock, NeverMoreThanTwoUpdatesAndTheTickCounterMayWrap) {
    FrameClock clock;
    // The ticks cross the 32-bit limit: 20 − 0xFFFFFFFF in unsigned arithmetic is 21 ms, not a
    // huge jump.
    frame(clock, 0xFFFFFFF0u);
    for (uint32_t t : {0xFFFFFFFFu, 20u, 60u, 5000u}) EXPECT_LE(frame(clock, t), 2);
}

TEST(FrameClock, ResetForgetsTheSmoothedHistory) {
    FrameClock clock;
    frame(clock, 1000);
    EXPECT_GT(clock.getSmoothedFrameTime(), 0.03f);
    clock.resetSmoothing();
    EXPECT_FLOAT_EQ(clock.getSmoothedFrameTime(), 1.0f / 60);
}
