/*
 * Draws the up or down picture, sizes itself from the up picture on the first draw that finds it,
 * and turns the shared cursor into a hand while the mouse is over it.
 */
#include "widgets/Button.h"

#include "drawing/Drawer.h"
#include "widgets/MouseCursor.h"

Button::Button(const std::wstring& upImageName, const std::wstring& downImageName)
    : upImage(upImageName), downImage(downImageName) {}

void Button::draw(Drawer& drawer) {
    if (!sized) {
        if (const ImageInfo* image = drawer.getImage(upImage)) {
            setSize(image->width, image->height);
            sized = true;
        }
    }
    drawer.drawImage(pressed ? downImage : upImage, {x, y}, {1, 1}, {1, 1, 1}, 1.0f);
}

void Button::mouseOver(const TwoFloats&) {
    hovered = true;
    MouseCursor::instance().setHand(true);
}

void Button::mouseOut(const TwoFloats&) {
    if (hovered) {
        hovered = false;
        MouseCursor::instance().setHand(false);
    }
    // Leaving the button drops a held press, so the down picture is not left showing.
    pressed = false;
}

void Button::mouseButton(bool down, const TwoFloats&) {
    pressed = down;
    if (down) broadcastTrigger(this, 1);
}
