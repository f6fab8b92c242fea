#pragma once

#include <array>

#include "drawing/ImageData.h"
#include "widgets/Widget.h"

/// The software mouse pointer: an arrow, or a hand over widgets that closes while a
/// button is held. One per process; screens feed it the mouse and draw it last.
class MouseCursor : public Widget {
public:
    /// The three looks, in the order setPictures takes their pictures.
    enum Look { Arrow = 0, Hand = 1, ClosedHand = 2 };

    static MouseCursor& instance();

    /// The decoded pictures of the three looks (the application decodes widgets/CursorPictures.h);
    /// the cursor keeps them until the next draw hands them to the drawer, which takes them.
    void setPictures(const std::array<ImageData, 3>& pictures);

    void setPosition(const TwoFloats& position) {
        cursorX = position.x;
        cursorY = position.y;
    }
    void setHand(bool on) { hand = on; }
    void setGrabbing(bool on) { grabbing = on; }
    bool isHand() const { return hand; }
    bool isGrabbing() const { return grabbing; }
    TwoFloats getPosition() const { return {cursorX, cursorY}; }

    /// Hands pictures set since the last draw to the drawer, then draws the current look.
    void draw(Drawer& drawer) override;
    void mouseOver(const TwoFloats& position) override { setPosition(position); }
    void mouseButton(bool down, const TwoFloats&) override { setGrabbing(down); }

private:
    MouseCursor() = default;
    void loadImages(Drawer& drawer);

    static constexpr std::array<const wchar_t*, 3> kImageNames = {L"guiDefaultCursor", L"guiDefaultCursorHand",
                                                                  L"guiDefaultCursorHandClosed"};
    std::array<ImageData, 3> pending{};
    bool picturesPending = false;
    float cursorX = 0.0f;
    float cursorY = 0.0f;
    bool hand = false;
    bool grabbing = false;
};
