#pragma once

#include "widgets/Widget.h"

/// The software mouse pointer: an arrow, or a hand over widgets that closes while a
/// button is held. One per process; screens feed it the mouse and draw it last.
class MouseCursor : public Widget {
public:
    static MouseCursor& instance();

    void setPosition(const TwoFloats& position) {
        cursorX = position.x;
        cursorY = position.y;
    }
    void setHand(bool on) { hand = on; }
    void setGrabbing(bool on) { grabbing = on; }
    bool isHand() const { return hand; }
    bool isGrabbing() const { return grabbing; }
    TwoFloats getPosition() const { return {cursorX, cursorY}; }

    /// Decodes the three cursor pictures into the drawer on first use, then draws the current look.
    void draw(Drawer& drawer) override;
    void mouseOver(const TwoFloats& position) override { setPosition(position); }
    void mouseButton(bool down, const TwoFloats&) override { setGrabbing(down); }

private:
    MouseCursor() = default;
    void loadImages(Drawer& drawer);

    const wchar_t* arrowImage = L"guiDefaultCursor";
    const wchar_t* handImage = L"guiDefaultCursorHand";
    const wchar_t* closedHandImage = L"guiDefaultCursorHandClosed";
    float cursorX = 0.0f;
    float cursorY = 0.0f;
    bool hand = false;
    bool grabbing = false;
    bool imagesLoaded = false;
};
