/*
 * Tests widgets inside a WidgetContainer, which passes mouseOver and mouseButton events on to the
 * widget under the point. Listener records each trigger, change and finish callback, so tests can
 * check their order, sender and value, and RecordingDrawer records each draw call's image name and
 * position and answers image sizes set in its images map. The Widgets fixture's place positions,
 * sizes, subscribes and adds a widget in one call. MouseCursor is a single shared instance whose
 * hand and grabbing state would otherwise carry from one test to the next, so SetUp and the cursor
 * test reset it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/RecordingDrawer.h"
#include "widgets/Button.h"
#include "widgets/HorizontalSlider.h"
#include "widgets/MouseCursor.h"
#include "widgets/RadioButtons.h"
#include "widgets/WidgetContainer.h"

namespace {
/// Remembers every callback in order, as "trigger", "change <value>" or "finished".
struct Listener : TriggerCallback, ChangeCallback {
    struct Event {
        std::string kind;
        Widget* sender;
        float value;
    };
    std::vector<Event> events;
    void onTrigger(Widget* sender, int value, const std::wstring& text) override {
        EXPECT_TRUE(text.empty());
        // Stored as a float so trigger and change values share one field.
        events.push_back({"trigger", sender, static_cast<float>(value)});
    }
    void onChange(Widget* sender, float value, const std::wstring& text) override {
        EXPECT_TRUE(text.empty());
        events.push_back({"change", sender, value});
    }
    void onChangeFinished(Widget* sender) override { events.push_back({"finished", sender, 0}); }
};

struct Widgets : ::testing::Test {
    WidgetContainer container;
    Listener listener;
    RecordingDrawer drawer;

    template <typename T>
    std::shared_ptr<T> place(std::shared_ptr<T> widget, float x, float y, float w, float h) {
        widget->setPosition(x, y);
        widget->setSize(w, h);
        widget->addListener(&listener);
        container.add(widget);
        return widget;
    }
    void SetUp() override {
        MouseCursor::instance().setHand(false);
        MouseCursor::instance().setGrabbing(false);
    }
};
} // namespace

TEST_F(Widgets, ButtonTriggersOnThePressAndNotAgainWhenReleasedOutside) {
    auto button = place(std::make_shared<Button>(L"Up", L"Down"), 100, 100, 50, 20);
    container.mouseOver({110, 110});
    EXPECT_TRUE(MouseCursor::instance().isHand());
    // The press alone triggers, with value 1.
    container.mouseButton(true, {110, 110});
    ASSERT_EQ(listener.events.size(), 1u);
    EXPECT_EQ(listener.events[0].kind, "trigger");
    EXPECT_EQ(listener.events[0].sender, button.get());
    EXPECT_EQ(listener.events[0].value, 1.0f);
    EXPECT_TRUE(button->isPressed());

    container.mouseOver({300, 300});
    // Releasing away from the button clears the press without a second trigger, and the cursor
    // loses the hand once the mouse has left.
    container.mouseButton(false, {300, 300});
    EXPECT_FALSE(button->isPressed());
    EXPECT_FALSE(MouseCursor::instance().isHand());
    EXPECT_EQ(listener.events.size(), 1u);

    button->draw(drawer);
    EXPECT_EQ(drawer.calls.back().name, L"Up");
}

TEST_F(Widgets, ButtonTakesItsSizeFromItsPictureAtTheFirstDraw) {
    drawer.images[L"Up"] = ImageInfo{265, 81};
    auto button = place(std::make_shared<Button>(L"Up", L"Down"), 0, 0, 10, 10);
    // 10 × 10 does not reach (200, 50) until the first draw takes 265 × 81 from the "Up" image.
    EXPECT_FALSE(button->contains({200, 50}));
    container.draw(drawer);
    EXPECT_TRUE(button->contains({200, 50}));
    container.mouseButton(true, {200, 50});
    container.draw(drawer);
    EXPECT_EQ(drawer.calls.back().name, L"Down");
}

TEST_F(Widgets, ClickingASliderSetsTheValueItShowsAndTheReleaseFinishes) {
    auto slider = place(std::make_shared<HorizontalSlider>(L"Knob"), 100, 0, 200, 32);
    // (150 − 100) / 200 = 0.25: the click moves the value straight to that point and reports it.
    container.mouseButton(true, {150, 10});
    EXPECT_FLOAT_EQ(slider->getValue(), 0.25f);
    ASSERT_EQ(listener.events.size(), 1u);
    EXPECT_EQ(listener.events[0].kind, "change");
    EXPECT_FLOAT_EQ(listener.events[0].value, 0.25f);
    container.mouseButton(false, {150, 10});
    ASSERT_EQ(listener.events.size(), 2u);
    EXPECT_EQ(listener.events[1].kind, "finished");
    EXPECT_FALSE(slider->isDragging());
}

TEST_F(Widgets, DraggingPastEitherEndGivesExactlyTheLimit) {
    auto slider = place(std::make_shared<HorizontalSlider>(L"Knob"), 65, 101, 254, 32);
    struct Case {
        float toX, toY;
        float expected;
    };
    // The right end is 65 + 254 = 319 and the left end is 65; drags past them, even far outside
    // the slider's height, clamp to exactly 1 and 0.
    const Case cases[] = {{400, 110, 1.0f}, {2000, 500, 1.0f}, {64.9f, 110, 0.0f}, {-300, -20, 0.0f}};
    for (const Case& c : cases) {
        listener.events.clear();
        // Each case starts with a fresh click at 200, so three change events come before the
        // release.
        container.mouseButton(true, {200, 110});
        container.mouseOver({250, 110});
        container.mouseOver({c.toX, c.toY});
        EXPECT_EQ(slider->getValue(), c.expected) << c.toX;
        ASSERT_EQ(listener.events.size(), 3u); // the click, then each step of the drag
        EXPECT_EQ(listener.events[2].kind, "change");
        EXPECT_EQ(listener.events[2].value, c.expected);
        container.mouseButton(false, {c.toX, c.toY});
        EXPECT_EQ(listener.events.back().kind, "finished");
        // Once released the knob no longer follows the mouse.
        container.mouseOver({100, 110});
        EXPECT_EQ(slider->getValue(), c.expected);
    }
}

TEST_F(Widgets, KnobIsCentredOnTheValue) {
    drawer.images[L"Knob"] = ImageInfo{30, 30};
    auto slider = place(std::make_shared<HorizontalSlider>(L"Knob"), 65, 101, 254, 32);
    slider->setValue(0.5f);
    slider->draw(drawer);
    // 65 + 0.5 × 254 − 30 / 2 = 177: the knob's centre sits at the value, and its top at the
    // slider's top.
    EXPECT_FLOAT_EQ(drawer.calls.back().position.x, 65 + 127 - 15);
    EXPECT_FLOAT_EQ(drawer.calls.back().position.y, 101);
}

TEST_F(Widgets, RadioRowsAreHalfOpen) {
    drawer.images[L"RadioUp"] = ImageInfo{44, 44};
    // Three 44-unit rows in 132: [128, 172), [172, 216) and [216, 260).
    auto group = place(std::make_shared<RadioButtons>(L"RadioUp", L"RadioDown", 3), 814, 128, 44, 132);
    container.draw(drawer);

    container.mouseButton(true, {820, 128 + 132 - 0.01f}); // the lower edge of the last button
    container.mouseButton(false, {820, 128 + 132 - 0.01f});
    EXPECT_EQ(group->getSelected(), 2);
    ASSERT_EQ(listener.events.size(), 1u);
    EXPECT_EQ(listener.events[0].value, 2.0f);

    // 260 is the bottom edge itself and lies outside the last row.
    container.mouseButton(true, {820, 128 + 132}); // just below: outside the group
    EXPECT_EQ(listener.events.size(), 1u);
    // 172 opens row 1; the press alone selects it.
    container.mouseButton(true, {820, 128 + 44});
    EXPECT_EQ(group->getSelected(), 1);

    drawer.clear();
    group->draw(drawer);
    // One draw per row, with the selected row 1 drawn as "RadioDown" at 172.
    ASSERT_EQ(drawer.calls.size(), 3u);
    EXPECT_EQ(drawer.calls[0].name, L"RadioUp");
    EXPECT_EQ(drawer.calls[1].name, L"RadioDown");
    EXPECT_FLOAT_EQ(drawer.calls[1].position.y, 128 + 44);
}

TEST_F(Widgets, RadioRowsBeforeTheFirstDrawFollowTheScreensSize) {
    auto group = place(std::make_shared<RadioButtons>(L"RadioUp", L"RadioDown", 4), 404, 128, 44, 176);
    // With no image size known yet, rows are 176 / 4 = 44 tall, so y 303 is in row 3.
    container.mouseButton(true, {410, 128 + 176 - 1});
    EXPECT_EQ(group->getSelected(), 3);
}

TEST_F(Widgets, AReleaseInsideEndsThePressForLaterReleasesElsewhere) {
    place(std::make_shared<HorizontalSlider>(L"Knob"), 0, 0, 100, 10);
    container.mouseButton(true, {50, 5});
    container.mouseButton(false, {50, 5});
    // After a release inside, a second release elsewhere reports no further finish.
    container.mouseButton(false, {500, 500});
    ASSERT_EQ(listener.events.size(), 2u); // the click's change and one finish
    EXPECT_EQ(listener.events[1].kind, "finished");
}

TEST(MouseCursor, DrawsTheLookAtItsHotspot) {
    RecordingDrawer drawer;
    MouseCursor& cursor = MouseCursor::instance();
    cursor.mouseOver({100, 200});
    struct Case {
        bool hand, grabbing;
        const wchar_t* image;
        float x, y;
    };
    // At (100, 200) the default looks are drawn at (93, 192) and the hand looks at (86, 192);
    // grabbing changes the look only when the hand is shown.
    const Case cases[] = {{false, false, L"guiDefaultCursor", 93, 192},
                          {false, true, L"guiDefaultCursor", 93, 192},
                          {true, false, L"guiDefaultCursorHand", 86, 192},
                          {true, true, L"guiDefaultCursorHandClosed", 86, 192}};
    for (const Case& c : cases) {
        cursor.setHand(c.hand);
        // mouseButton sets the grabbing state that picks the closed hand.
        cursor.mouseButton(c.grabbing, {0, 0});
        drawer.clear();
        cursor.draw(drawer);
        ASSERT_FALSE(drawer.calls.empty());
        EXPECT_EQ(drawer.calls.back().name, c.image);
        EXPECT_EQ(drawer.calls.back().position.x, c.x);
        EXPECT_EQ(drawer.calls.back().position.y, c.y);
    }
    // The shared cursor is reset so later tests start with no hand and no grab.
    cursor.setHand(false);
    cursor.setGrabbing(false);
}
