#include "widgets/WidgetContainer.h"

void WidgetContainer::draw(Drawer& drawer) {
    for (const auto& child : children) child->draw(drawer);
}

void WidgetContainer::mouseOver(const TwoFloats& position) {
    for (const auto& child : children) {
        if (child->contains(position)) {
            child->mouseOver(position);
        } else {
            child->mouseOut(position);
        }
    }
}

void WidgetContainer::mouseButton(bool down, const TwoFloats& position) {
    for (const auto& child : children) {
        if (child->contains(position)) {
            // A release inside ends the press too, so a later release elsewhere is not taken for its end.
            child->pressedInside = down;
            child->mouseButton(down, position);
        } else if (!down) {
            if (child->pressedInside) {
                child->pressedInside = false;
                child->mouseButton(false, position);
            } else {
                child->mouseOut(position);
            }
        }
    }
}
