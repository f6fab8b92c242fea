#pragma once

#include <string>
#include <vector>

#include "src/game/TextCache.h"
#include "helper/Types.h"
#include "widgets/Tweener.h"

class Drawer;

/// Announces collected effects: each name in turn rushes in from the left, lingers in the middle
/// of the screen and rushes out to the right; names collected meanwhile wait their turn.
class PickupTextBanner {
public:
    struct Line {
        std::wstring text;
        ThreeFloats colour;
    };

    /// Lines leave the drawing area, that wide, at its right edge.
    explicit PickupTextBanner(float areaWidth);
    PickupTextBanner(const PickupTextBanner&) = delete;
    PickupTextBanner& operator=(const PickupTextBanner&) = delete;

    /// Queues a line; it starts sliding at once when nothing else is showing.
    void addLine(const std::wstring& text, const ThreeFloats& colour);
    /// Once per play-state update: slides the first line, then moves on to the next.
    void update();
    /// The first line, if any, across the middle of the drawing area.
    void draw(Drawer& drawer);

    std::vector<Line> lines; ///< oldest first; the first is on screen
    float x = kParked;       ///< left edge of the banner
    RotSTweener<float> slide{&x, kRate};
    TextCache layoutCache;

private:
    static constexpr float kParked = -640.0f;
    float exitX;
    static constexpr float kRate = 0.0075f;
    /// Start just off the left edge: the text is about 48 units a character wide.
    void startSlide(float lead);
};
