/*
 * Checks the snow effect's on switch and its drawing. A replaceable month source decides whether
 * snow is on, and the density setting decides how many flakes are drawn once enough updates have
 * passed to scatter them. The month source is a plain function pointer held by Snowfall, so the
 * test sets it back to nullptr to give later code the real calendar.
 */
#include <gtest/gtest.h>

#include "src/effects/Snowfall.h"
#include "helper/Random.h"
#include "tests/support/RecordingDrawer.h"

namespace {
int month = 12;
// Month source handed to Snowfall. The loop writes month before building each Snowfall, so that
// snowfall's initialise reads it.
int fixedMonth() {
    return month;
}
} // namespace

TEST(Snowfall, OnOnlyInDecember) {
    Snowfall::setMonthSource(&fixedMonth);
    for (int m = 1; m <= 12; ++m) {
        month = m;
        Snowfall snow;
        snow.initialise();
        EXPECT_EQ(snow.isEnabled(), m == 12) << m;
    }
    Snowfall::setMonthSource(nullptr);
    EXPECT_GE(Snowfall::currentMonth(), 1);
    EXPECT_LE(Snowfall::currentMonth(), 12);
}

TEST(Snowfall, DensityChoosesHowManyFlakesFallAndShow) {
    setRandomCounter(1234);
    Snowfall snow;
    snow.initialise();
    RecordingDrawer drawer;
    struct Case {
        float density;
        int shown;
    };
    for (const Case& c : {Case{0.0f, 0}, Case{0.125f, 256}, Case{1.0f, 2048}, Case{3.0f, 2048}, Case{-1.0f, 0}}) {
        snow.setDensity(c.density);
        drawer.clear();
        for (int i = 0; i < 700; ++i) snow.update(); // long enough for the slowest flakes to wrap around
        snow.draw(drawer);
        ASSERT_EQ(drawer.count("drawRotatedImage"), c.shown) << c.density;
        for (const auto& call : drawer.calls) {
            EXPECT_EQ(call.alpha, 0.75f);
            // Every flake stays within the area plus its margin, sway and picture.
            EXPECT_GE(call.position.x, -10 - 32 - 5);
            EXPECT_LE(call.position.x, 1290 + 32);
            EXPECT_GE(call.position.y, -10 - 5);
            EXPECT_LE(call.position.y, 730);
        }
    }
}
