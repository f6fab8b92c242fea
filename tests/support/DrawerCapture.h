#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "drawing/Drawer.h"

/// The window as the drawer reads it back, addressed in window pixels from the top-left.
class Capture {
public:
    explicit Capture(Drawer& drawer) {
        drawer.captureScreen(bytes);
        width = static_cast<int>(drawer.getWindowSize()[0]);
        height = static_cast<int>(drawer.getWindowSize()[1]);
    }
    /// The RGB bytes of the pixel at (x, y); the capture itself runs bottom-up.
    const uint8_t* at(int x, int y) const { return &bytes[(static_cast<size_t>(height - 1 - y) * width + x) * 3]; }
    /// Whether the pixel is within `tolerance` of the colour in every channel.
    bool near(int x, int y, std::array<int, 3> rgb, int tolerance = 8) const {
        const uint8_t* p = at(x, y);
        for (int i = 0; i < 3; ++i)
            if (std::abs(p[i] - rgb[i]) > tolerance) return false;
        return true;
    }
    /// How many pixels of the rectangle have any channel above `threshold`.
    int litPixels(int x0, int y0, int x1, int y1, int threshold = 100) const {
        int lit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                const uint8_t* p = at(x, y);
                if (p[0] > threshold || p[1] > threshold || p[2] > threshold) ++lit;
            }
        return lit;
    }

    std::vector<uint8_t> bytes;
    int width = 0;
    int height = 0;
};
