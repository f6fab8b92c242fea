#pragma once

#include <memory>
#include <vector>

#include "widgets/Widget.h"

/// Owns a screen's widgets, draws them in the order added and routes the mouse to
/// them: a press reaches only the widget it lands in; the release reaches that widget
/// wherever it happens, so a drag can leave the widget without losing it.
class WidgetContainer : public Widget {
public:
    void add(std::shared_ptr<Widget> widget) { children.push_back(std::move(widget)); }

    void draw(Drawer& drawer) override;
    /// Every child hears mouseOver when the mouse is inside it, mouseOut otherwise.
    void mouseOver(const TwoFloats& position) override;
    void mouseButton(bool down, const TwoFloats& position) override;
    void mouseOut(const TwoFloats& position) override { mouseOver(position); }

    const std::vector<std::shared_ptr<Widget>>& getChildren() const { return children; }

private:
    std::vector<std::shared_ptr<Widget>> children;
};
