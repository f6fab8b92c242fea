/*
 * Declares an image button that sends its trigger listeners the value 1 at the press itself; sized
 * stays false until a draw finds the up picture and takes the widget's size from it.
 */
#pragma once

#include <string>

#include "widgets/Callbacks.h"
#include "widgets/Widget.h"

/// An image button that triggers on the press, not on the release.
class Button : public Widget, public TriggerBroadcaster {
public:
    Button(const std::wstring& upImageName, const std::wstring& downImageName);

    void draw(Drawer& drawer) override;
    void mouseOver(const TwoFloats& position) override;
    void mouseButton(bool down, const TwoFloats& position) override;
    void mouseOut(const TwoFloats& position) override;

    bool isPressed() const { return pressed; }

private:
    std::wstring upImage;
    std::wstring downImage;
    bool pressed = false;
    bool hovered = false;
    bool sized = false;
};
