/*
 * Declares a vertical group of image buttons that reports its selected index to change listeners;
 * buttonHeight stays 1 until the first draw measures the up picture, and setSelected stores an
 * index without broadcasting.
 */
#pragma once

#include <string>

#include "widgets/Callbacks.h"
#include "widgets/Widget.h"

/// A column of `count` image buttons of which exactly one is selected.
class RadioButtons : public Widget, public ChangeBroadcaster {
public:
    RadioButtons(const std::wstring& upImageName, const std::wstring& downImageName, int buttonCount);

    void draw(Drawer& drawer) override;
    void mouseOver(const TwoFloats& position) override;
    void mouseButton(bool down, const TwoFloats& position) override;
    void mouseOut(const TwoFloats& position) override;

    void setSelected(int index) { selected = index; }
    int getSelected() const { return selected; }
    int getCount() const { return count; }

private:
    std::wstring upImage;
    std::wstring downImage;
    float buttonHeight = 1.0f;
    // Set only by the constructor; mouseButton keeps selections within 0..count − 1.
    int count;
    int selected = 0;
    bool pressed = false;
    bool hovered = false;
    bool sized = false;
};
