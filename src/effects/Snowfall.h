#pragma once

#include <array>

#include "helper/Types.h"

class Drawer;

/// The December snowfall over the arena and the options screen: up to 2048 flakes
/// that fall, sway and turn; `visibleCount` of them are shown. It is on only when the
/// month, in UTC, is December; the owner calls update and draw only while it is on.
class Snowfall {
public:
    static constexpr int kFlakeCount = 2048;
    /// Where the month comes from (1..12); tests put a fixed one in its place.
    using MonthSource = int (*)();

    /// Scatters every flake and decides from the month whether the snow is on.
    void initialise();
    /// Shows trunc(density × 2048) flakes.
    void setDensity(float density);
    void update();
    void draw(Drawer& drawer);

    bool isEnabled() const { return enabled; }
    /// A replayed match snows as the recorded one did, whatever today's month.
    void setEnabled(bool on) { enabled = on; }
    int getVisibleCount() const { return visibleCount; }

    /// Replaces the calendar; null gives the system clock back.
    static void setMonthSource(MonthSource source);
    /// The current month, 1..12, in UTC (or from the replaced source).
    static int currentMonth();

private:
    struct Flake {
        float x;             ///< 0..1 across the area
        float y;             ///< 0..1 down the area
        float image;         ///< 0..2, which of the three pictures
        float rotation;      ///< 0..1 of a turn
        float swayPhase;     ///< 0..1
        float swayAmplitude; ///< pixels
        float fallSpeed;     ///< area heights per update
        float rotationSpeed; ///< turns per update, either way
        float swaySpeed;     ///< sway cycles per update
    };

    std::array<Flake, kFlakeCount> flakes{};
    int visibleCount = 256;
    bool enabled = false;
};
