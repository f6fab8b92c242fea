#pragma once

#include "helper/Types.h"

class Drawer;

/// A mouse-driven element of a screen: a rectangle that draws itself and hears the
/// mouse. Its container decides which events reach it (see WidgetContainer).
class Widget {
public:
    virtual ~Widget() = default;
    virtual void draw(Drawer& drawer) = 0;
    /// The mouse moved and is inside the rectangle.
    virtual void mouseOver(const TwoFloats& position) = 0;
    /// A button went down inside, or up inside, or up outside after going down inside.
    virtual void mouseButton(bool down, const TwoFloats& position) = 0;
    /// The mouse is outside the rectangle (moved, or released without a press inside).
    virtual void mouseOut(const TwoFloats& position) { (void)position; }

    void setPosition(float left, float top) {
        x = left;
        y = top;
    }
    void setSize(float w, float h) {
        width = w;
        height = h;
    }
    /// Half-open test: the right and bottom edges belong to the neighbour.
    bool contains(const TwoFloats& p) const { return x <= p.x && p.x < x + width && y <= p.y && p.y < y + height; }

    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
    bool pressedInside = false; ///< set by the container while a press that began inside is held
};
