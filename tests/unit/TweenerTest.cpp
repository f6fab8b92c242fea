/*
 * Tests Tweener and its STweener and RotSTweener forms, which write an eased value through the
 * pointer they hold. tweenTo takes the current value as the start and sets the end; each
 * update(dt) then moves progress by rate × dt and writes the value only while progress lies in [0,
 * 1], clamping at 1 so the end is written exactly. A delay makes progress start below zero, so the
 * tween waits before writing anything.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "widgets/Tweener.h"

TEST(Tweener, FreshTweenHoldsItsValueStill) {
    ThreeFloats colour{0.25f, 0.5f, 0.75f};
    Tweener<ThreeFloats> tween(&colour, 0.2f);
    // With no tweenTo the value is never written, whatever the rate.
    for (int i = 0; i < 3; ++i) tween.update(1.0f);
    EXPECT_EQ(colour.x, 0.25f);
    EXPECT_EQ(colour.y, 0.5f);
    EXPECT_EQ(colour.z, 0.75f);
}

TEST(Tweener, OvershootClampsToOneAndWritesExactlyTheEnd) {
    TwoFloats position{0.1f, 0.3f};
    STweener<TwoFloats> tween(&position, 0.3f);
    tween.tweenTo({7.7f, -3.3f});
    // 4 × 0.3 = 1.2 is clamped to 1.
    for (int i = 0; i < 4; ++i) tween.update(1.0f); // 1.2 of progress asked for
    EXPECT_TRUE(tween.isFinished());
    EXPECT_EQ(tween.progress, 1.0f);
    EXPECT_EQ(position.x, 7.7f);
    EXPECT_EQ(position.y, -3.3f);
    tween.update(1.0f); // harmless once finished
    EXPECT_EQ(position.x, 7.7f);
}

TEST(Tweener, DelayLeavesTheValueAloneThenRuns) {
    float value = 5.0f;
    Tweener<float> tween(&value, 0.125f);
    tween.delay = 0.5f;
    tween.tweenTo(13.0f);
    // The start, 5, was taken at tweenTo, so moving the value now does not change where the tween
    // begins.
    value = 99.0f; // the owner may move it while the tween waits
    for (int i = 0; i < 3; ++i) {
        tween.update(1.0f);
        EXPECT_EQ(value, 99.0f) << "update " << i + 1;
    }
    // Progress starts at −0.5 and three steps of 0.125 bring it to −0.125, still below zero, so
    // nothing is written yet.
    EXPECT_FLOAT_EQ(tween.progress, -0.125f);
    tween.update(1.0f);
    EXPECT_EQ(tween.progress, 0.0f);
    // The fourth step reaches 0 exactly and writes the start taken at tweenTo, not the 99 set
    // since.
    EXPECT_EQ(value, 5.0f);
    // Seven more steps reach 0.875, then the eighth reaches 1.
    for (int i = 5; i < 12; ++i) tween.update(1.0f);
    EXPECT_FALSE(tween.isFinished());
    tween.update(1.0f);
    EXPECT_TRUE(tween.isFinished());
    EXPECT_EQ(value, 13.0f);
}

TEST(Tweener, NanProgressWritesNothing) {
    float value = 2.0f;
    Tweener<float> tween(&value, 0.1f);
    tween.tweenTo(4.0f);
    // A NaN progress fails every range comparison, so update writes nothing and the 3 set below
    // survives.
    tween.progress = std::nanf("");
    value = 3.0f;
    tween.update(1.0f);
    EXPECT_EQ(value, 3.0f);
}

TEST(Tweener, EasingCurvesAtTheirMarkedPoints) {
    struct Case {
        float progress;
        float linear, sCurve, rotS;
    };
    // The S curve values equal (1 − cos(π·p)) / 2: at 0.25 that is (1 − 0.7071) / 2 ≈ 0.1464.
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.25f, 0.25f, 0.14644661f, 1.0f / 3.0f},
        {0.5f, 0.5f, 0.5f, 0.5f}, {0.75f, 0.75f, 0.85355339f, 2.0f / 3.0f},
        {1.0f, 1.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // Rate 0 leaves progress where the case puts it; start 0 and end 1 make the value the eased fraction.
        float linearValue = 0, rotSValue = 0;
        TwoFloats sValue;
        Tweener<float> linear(&linearValue, 0.0f);
        STweener<TwoFloats> sCurve(&sValue, 0.0f);
        RotSTweener<float> rotS(&rotSValue, 0.0f);
        linear.end = 1.0f;
        sCurve.end = {1.0f, 1.0f};
        rotS.end = 1.0f;
        linear.progress = sCurve.progress = rotS.progress = c.progress;
        linear.update(1.0f);
        sCurve.update(1.0f);
        rotS.update(1.0f);
        EXPECT_EQ(linearValue, c.linear) << c.progress;
        // At 0, 0.5 and 1 every curve gives an exactly representable value, so those are compared
        // exactly and the rest within 1e-6.
        const bool exact = c.progress == 0.0f || c.progress == 0.5f || c.progress == 1.0f;
        if (exact) {
            EXPECT_EQ(sValue.x, c.sCurve) << c.progress;
            EXPECT_EQ(rotSValue, c.rotS) << c.progress;
        } else {
            EXPECT_NEAR(sValue.x, c.sCurve, 1e-6) << c.progress;
            EXPECT_NEAR(rotSValue, c.rotS, 1e-6) << c.progress;
        }
    }
}

TEST(Tweener, EqualStartAndEndWritesThatValueAtAnyProgress) {
    ThreeFloats colour{0.3f, 0.6f, 0.9f};
    STweener<ThreeFloats> tween(&colour, 0.07f);
    // Start and end are both the current colour, so each update writes it back unchanged; steps of
    // 0.07 do not land on 1, and the clamp ends the loop.
    tween.tweenTo(colour);
    while (!tween.isFinished()) {
        tween.update(1.0f);
        EXPECT_EQ(colour.x, 0.3f);
        EXPECT_EQ(colour.y, 0.6f);
        EXPECT_EQ(colour.z, 0.9f);
    }
}
