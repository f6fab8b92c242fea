/*
 * Draws a knob centred on value × width along the track and turns presses and drags into values in
 * 0..1 for change listeners. A press inside the track starts a drag; mouseOver and mouseOut then
 * both move the knob through drag until the release ends it.
 */
#include "widgets/HorizontalSlider.h"

#include "drawing/Drawer.h"
#include "widgets/MouseCursor.h"

HorizontalSlider::HorizontalSlider(const std::wstring& knobImageName) : knobImage(knobImageName) {}

void HorizontalSlider::draw(Drawer& drawer) {
    if (!sized) {
        if (const ImageInfo* image = drawer.getImage(knobImage)) {
            knobWidth = image->width;
            sized = true;
        }
    }
    // Example: x 100, width 200, value 0.25 and knobWidth 20 put the knob's left edge at 100 + 50
    // − 10 = 140.
    drawer.drawImage(knobImage, {x + value * width - knobWidth * 0.5f, y}, {1, 1}, {1, 1, 1}, 1.0f);
}

void HorizontalSlider::mouseButton(bool down, const TwoFloats& position) {
    if (down) {
        // A click sets the value the knob then shows, as a drag does.
        if (x <= position.x && position.x < x + width) {
            dragging = true;
            value = (position.x - x) / width;
            broadcastChange(this, value);
        }
        return;
    }
    // Any release that reaches the slider announces the finish, whether or not a drag was under
    // way.
    dragging = false;
    broadcastChangeFinished(this);
}

void HorizontalSlider::mouseOver(const TwoFloats& position) {
    hovered = true;
    MouseCursor::instance().setHand(true);
    if (dragging) drag(position);
}

void HorizontalSlider::mouseOut(const TwoFloats& position) {
    if (dragging) {
        drag(position);
        return;
    }
    if (hovered) {
        hovered = false;
        MouseCursor::instance().setHand(false);
    }
}

void HorizontalSlider::drag(const TwoFloats& position) {
    if (position.x < x) {
        value = 0.0f;
    } else if (position.x >= x + width) {
        value = 1.0f;
    } else {
        value = (position.x - x) / width;
    }
    broadcastChange(this, value);
}
