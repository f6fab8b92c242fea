#pragma once

#include <string>

#include "widgets/Callbacks.h"
#include "widgets/Widget.h"

/// A knob on a horizontal track; the value runs 0..1 across the widget's width.
/// Once grabbed, the knob follows the mouse even outside the track.
class HorizontalSlider : public Widget, public ChangeBroadcaster {
public:
    explicit HorizontalSlider(const std::wstring& knobImageName);

    void draw(Drawer& drawer) override;
    void mouseOver(const TwoFloats& position) override;
    void mouseButton(bool down, const TwoFloats& position) override;
    void mouseOut(const TwoFloats& position) override;

    void setValue(float v) { value = v; }
    float getValue() const { return value; }
    bool isDragging() const { return dragging; }

private:
    /// Moves the knob to the mouse, clamped to the track, and tells the listeners.
    void drag(const TwoFloats& position);

    std::wstring knobImage;
    float value = 0.0f;
    float knobWidth = 1.0f;
    bool dragging = false;
    bool hovered = false;
    bool sized = false;
};
