#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "helper/Types.h"

// The renderer arithmetic that needs no OpenGL: how the drawing area fits the
// window, sub-viewport rectangles, power-of-two texture padding and the corners
// of line quads. Both renderers share it; the unit tests reach it directly.
namespace drawing {

/// Window pixels that show the drawing area: x, y from the bottom-left, width, height.
struct Viewport {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

/// Result of fitting the drawing area to the window.
struct Fit {
    TwoFloats area;           ///< drawing-area size after the fit rule
    Viewport viewport;        ///< the window region that shows it
    bool letterBoxed = false; ///< KeepRatio had to add bars (and logs the viewport)
};

/// Applies the fit mode (0 KeepRatio, 1 MatchWindowRatio, anything else Stretch).
Fit fitDrawingArea(int windowWidth, int windowHeight, int areaWidth, int areaHeight, int fitMode);

/// A GL viewport in whole pixels, y counted from the window's bottom.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The pixel rectangle for a sub-area of the drawing area given in drawing units.
PixelRect viewportRectangle(const TwoFloats& position, const TwoFloats& size, const TwoFloats& area,
                            const Viewport& viewport);

/// The smallest power of two >= value, starting from 1.
int nextPowerOfTwo(int value);

/// An RGBA picture grown to power-of-two sides; `pixels` is null when no growth was needed.
struct PaddedImage {
    int textureWidth = 0;
    int textureHeight = 0;
    std::unique_ptr<uint8_t[]> pixels;
};

/// Pads to powers of two: each row continues with its last byte, rows below repeat the last row.
PaddedImage padToPowerOfTwo(const uint8_t* rgba, int width, int height);

/// The four corners of a textured quad, in drawing order.
struct Quad {
    TwoFloats corners[4];
};

/// The 8-unit band from start to end; none for a line of zero length.
std::optional<Quad> lineQuad(const TwoFloats& start, const TwoFloats& end);

/// One drawn piece of a connected line: the quad between point `first` and `first` + 1.
struct StripSegment {
    int first = 0;
    Quad quad;
};

/// The unit normal (d.y, -d.x) / |d|, or (0, 0) for a zero vector.
TwoFloats segmentNormal(const TwoFloats& d);

/// The segments of a connected line; the end points only give the directions at the ends.
std::vector<StripSegment> connectedLineSegments(const std::vector<TwoFloats>& points, const std::vector<float>& widths);

} // namespace drawing
