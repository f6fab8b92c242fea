/*
 * Draws count buttons stacked downward from y, each as tall as the up picture, with the selected
 * one down; a press picks the row under the mouse, clamped to the group, and broadcasts its index
 * as a float.
 */
#include "widgets/RadioButtons.h"

#include "drawing/Drawer.h"
#include "widgets/MouseCursor.h"

RadioButtons::RadioButtons(const std::wstring& upImageName, const std::wstring& downImageName, int buttonCount)
    : upImage(upImageName), downImage(downImageName), count(buttonCount) {}

void RadioButtons::draw(Drawer& drawer) {
    if (!sized) {
        if (const ImageInfo* image = drawer.getImage(upImage)) {
            buttonHeight = image->height;
            sized = true;
        }
    }
    for (int i = 0; i < count; ++i) {
        drawer.drawImage(i == selected ? downImage : upImage, {x, y + static_cast<float>(i) * buttonHeight}, {1, 1},
                         {1, 1, 1}, 1.0f);
    }
}

void RadioButtons::mouseButton(bool down, const TwoFloats& position) {
    pressed = down;
    if (!down) return;
    // Until the first draw has measured the button picture, the screen's size for the group stands in.
    const float rowHeight = sized || count < 1 ? buttonHeight : height / static_cast<float>(count);
    // Example: y 50, rowHeight 40 and a press at 135 give row 2; a row past the bottom becomes
    // count − 1 and one above the top becomes 0.
    const int row = static_cast<int>((position.y - y) / rowHeight);
    selected = row < 0 ? 0 : (row >= count ? count - 1 : row);
    broadcastChange(this, static_cast<float>(selected));
}

void RadioButtons::mouseOver(const TwoFloats&) {
    hovered = true;
    MouseCursor::instance().setHand(true);
}

void RadioButtons::mouseOut(const TwoFloats&) {
    if (hovered) {
        hovered = false;
        MouseCursor::instance().setHand(false);
    }
    pressed = false;
}
