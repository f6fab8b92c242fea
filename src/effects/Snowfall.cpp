/*
 * Keeps flakes in unit positions with per-update speeds: initialise scatters all of them at random
 * and turns the snow on only when the month source says December, update moves just the first
 * visibleCount, and draw maps them onto the drawing area with sway and rotation. The month comes
 * through a swappable function pointer shared by every Snowfall, defaulting to the system clock.
 */
#include "src/effects/Snowfall.h"

#include <chrono>
#include <cmath>

#include "drawing/Drawer.h"
#include "helper/Random.h"
#include "src/game/GameConstants.h"

namespace {
const int kDecember = 12;
const float kFlakeAlpha = 0.75f;
/// Flakes start and end a little outside the area so they never pop in at its edges.
const float kEdgeMargin = 10.0f;
const wchar_t* const kImages[3] = {L"Snowflake0", L"Snowflake1", L"Snowflake2"};
/// The centre of each picture: its pivot and the offset that centres it on the flake.
const TwoFloats kCentres[3] = {{3.5f, 4.0f}, {5.0f, 4.5f}, {3.5f, 4.0f}};

int clockMonth() {
    using namespace std::chrono;
    // Flooring system_clock to days gives the UTC date, so the month can differ from local time
    // near a month's edge.
    const year_month_day today{floor<days>(system_clock::now())};
    return static_cast<int>(static_cast<unsigned>(today.month()));
}

Snowfall::MonthSource monthSource = &clockMonth;
} // namespace

void Snowfall::setMonthSource(MonthSource source) {
    // A null source puts the system clock back.
    monthSource = source ? source : &clockMonth;
}

int Snowfall::currentMonth() {
    return monthSource();
}

void Snowfall::initialise() {
    for (Flake& flake : flakes) {
        flake.x = randomUnit();
        flake.y = randomUnit();
        flake.rotation = randomUnit();
        flake.swayPhase = randomUnit();
        // Scaling by 2.9999 instead of 3 keeps even a unit value of 1 at 2, so the index stays
        // within the three pictures.
        flake.image = std::trunc(randomUnit() * 2.9999f);
        flake.swayAmplitude = 2.0f + 30.0f * randomUnit();
        flake.fallSpeed = 0.0005f + 0.0015f * randomUnit();
        // A coin flip picks the direction; either way the speed is 0.001 to 0.005 turns per
        // update.
        if (randomUnit() > 0.5f) {
            flake.rotationSpeed = -0.001f - 0.004f * randomUnit();
        } else {
            flake.rotationSpeed = 0.001f + 0.004f * randomUnit();
        }
        flake.swaySpeed = 0.005f + 0.005f * randomUnit();
    }
    enabled = currentMonth() == kDecember;
}

void Snowfall::setDensity(float density) {
    // Truncates toward zero: density 0.125 gives 256 flakes, and 1.5 would give 3072, clamped to
    // 2048.
    int count = static_cast<int>(density * kFlakeCount);
    // The slider and the settings keep density in 0..1; anything else must not reach past the flakes.
    visibleCount = count < 0 ? 0 : (count > kFlakeCount ? kFlakeCount : count);
}

void Snowfall::update() {
    for (int i = 0; i < visibleCount; ++i) {
        Flake& flake = flakes[static_cast<size_t>(i)];
        flake.y += flake.fallSpeed;
        // A flake past the bottom restarts at the top in a new column, so the pattern never
        // repeats exactly.
        if (flake.y > 1.0f) {
            flake.y = 0.0f;
            flake.x = randomUnit();
        }
        flake.rotation += flake.rotationSpeed;
        if (flake.rotation > 1.0f) flake.rotation -= 1.0f;
        flake.swayPhase += flake.swaySpeed;
        if (flake.swayPhase > 1.0f) flake.swayPhase -= 1.0f;
    }
}

void Snowfall::draw(Drawer& drawer) {
    const float* area = drawer.getDrawingAreaSize();
    // Widening by the margin on both sides maps 0..1 onto −10..size + 10.
    const float width = area[0] + 2 * kEdgeMargin;
    const float height = area[1] + 2 * kEdgeMargin;
    for (int i = 0; i < visibleCount; ++i) {
        const Flake& flake = flakes[static_cast<size_t>(i)];
        const int image = static_cast<int>(flake.image);
        const TwoFloats centre = kCentres[image];
        // For a 1280-wide area and x = 0.5, 1300 × 0.5 − 10 = 640; the sway adds up to ± the
        // amplitude, and subtracting the centre puts the picture's middle on that point.
        const float px =
            width * flake.x - kEdgeMargin + std::sin(game::kTwoPi * flake.swayPhase) * flake.swayAmplitude - centre.x;
        const float py = height * flake.y - kEdgeMargin - centre.y;
        drawer.drawRotatedImage(kImages[image], {px, py}, game::kTwoPi * flake.rotation, centre, {1, 1}, {1, 1, 1},
                                kFlakeAlpha);
    }
}
