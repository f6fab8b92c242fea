/*
 * The renderers' shared geometry, worked out without any GL calls. fitDrawingArea turns the fit
 * mode into a drawing-area size and a window viewport. viewportRectangle maps drawing units into
 * that viewport's pixels. padToPowerOfTwo grows pictures to power-of-two sides using
 * nextPowerOfTwo. lineQuad and connectedLineSegments give the corners of textured line bands.
 */
#include "drawing/DrawingMath.h"

#include <cmath>
#include <cstring>

namespace drawing {

namespace {
// Half of the 8-unit band that lineQuad builds.
const float kLineHalfWidth = 4.0f;
// A segment whose normals swing round by this much has folded back on itself.
const float kFoldedAngle = 3.141592f;
} // namespace

Fit fitDrawingArea(int windowWidth, int windowHeight, int areaWidth, int areaHeight, int fitMode) {
    Fit fit;
    fit.area = {static_cast<float>(areaWidth), static_cast<float>(areaHeight)};
    float windowW = static_cast<float>(windowWidth);
    float windowH = static_cast<float>(windowHeight);
    // Ratios are height over width, so a smaller value means a wider shape.
    float windowRatio = windowH / windowW;
    float areaRatio = fit.area.y / fit.area.x;

    // MatchWindowRatio keeps the area's width and changes its height, e.g. window 1280×720 and
    // area 800×600 give area height 0.5625 × 800 = 450.
    if (fitMode == 1 && areaRatio != windowRatio) fit.area.y = windowRatio * fit.area.x;

    if (fitMode == 0 && areaRatio != windowRatio) {
        fit.letterBoxed = true;
        // A taller area fills the window's height and is centred across: 800×600 in 1280×720 gives
        // a viewport 960 wide at x = 160.
        if (areaRatio > windowRatio) {
            fit.viewport.width = fit.area.x / fit.area.y * windowH;
            fit.viewport.height = windowH;
            fit.viewport.x = (windowW - fit.viewport.width) * 0.5f;
        } else {
            fit.viewport.width = windowW;
            fit.viewport.height = areaRatio * windowW;
            fit.viewport.y = (windowH - fit.viewport.height) * 0.5f;
        }
    }
    // Stretch, MatchWindowRatio and an exact ratio match reach here with zero sizes, so the
    // viewport covers the whole window.
    if (fit.viewport.width <= 0.0f) fit.viewport.width = windowW;
    if (fit.viewport.height <= 0.0f) fit.viewport.height = windowH;
    return fit;
}

PixelRect viewportRectangle(const TwoFloats& position, const TwoFloats& size, const TwoFloats& area,
                            const Viewport& viewport) {
    PixelRect r;
    // Each term is truncated to whole pixels on its own. Area 800×600 in a 1600×1200 viewport,
    // position (100, 50) and size (200, 100) give 400×200 at x 200 and y 1200 − 100 − 200 = 900.
    // The y flip is needed because GL counts rows from the bottom.
    r.width = static_cast<int>(size.x / area.x * viewport.width);
    r.height = static_cast<int>(size.y / area.y * viewport.height);
    r.x = static_cast<int>(position.x / area.x * viewport.width) + static_cast<int>(viewport.x);
    r.y = static_cast<int>(viewport.y) + static_cast<int>(viewport.height) -
          static_cast<int>(position.y / area.y * viewport.height) - r.height;
    return r;
}

// Any value of 1 or less gives 1; 200 gives 256; 256 stays 256.
int nextPowerOfTwo(int value) {
    int p = 1;
    while (p < value) p *= 2;
    return p;
}

PaddedImage padToPowerOfTwo(const uint8_t* rgba, int width, int height) {
    PaddedImage out;
    out.textureWidth = nextPowerOfTwo(width);
    out.textureHeight = nextPowerOfTwo(height);
    // Sides that are already powers of two, and empty or negative sizes, return no pixels, so the
    // caller uploads its own array.
    if ((out.textureWidth == width && out.textureHeight == height) || width <= 0 || height <= 0) return out;

    size_t rowBytes = static_cast<size_t>(width) * 4;
    size_t textureRowBytes = static_cast<size_t>(out.textureWidth) * 4;
    out.pixels = std::make_unique<uint8_t[]>(textureRowBytes * static_cast<size_t>(out.textureHeight));
    uint8_t* buffer = out.pixels.get();
    for (int row = 0; row < height; ++row) {
        uint8_t* target = buffer + static_cast<size_t>(row) * textureRowBytes;
        const uint8_t* source = rgba + static_cast<size_t>(row) * rowBytes;
        std::memcpy(target, source, rowBytes);
        // Linear filtering at the right edge then blends with the row's own edge.
        std::memset(target + rowBytes, source[rowBytes - 1], textureRowBytes - rowBytes);
    }
    // Rows below the picture copy its last padded row, edge bytes included.
    const uint8_t* lastRow = buffer + static_cast<size_t>(height - 1) * textureRowBytes;
    for (int row = height; row < out.textureHeight; ++row)
        std::memcpy(buffer + static_cast<size_t>(row) * textureRowBytes, lastRow, textureRowBytes);
    return out;
}

std::optional<Quad> lineQuad(const TwoFloats& start, const TwoFloats& end) {
    TwoFloats d{end.x - start.x, end.y - start.y};
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length == 0.0f) return std::nullopt;
    // The offset is perpendicular to the line at half-width length. From (0,0) to (10,0) it is
    // (0,4), giving corners (0,4), (10,4), (10,−4) and (0,−4).
    TwoFloats o{-d.y / length * kLineHalfWidth, d.x / length * kLineHalfWidth};
    return Quad{{{start.x + o.x, start.y + o.y},
                 {end.x + o.x, end.y + o.y},
                 {end.x - o.x, end.y - o.y},
                 {start.x - o.x, start.y - o.y}}};
}

TwoFloats segmentNormal(const TwoFloats& d) {
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length == 0.0f) return {0.0f, 0.0f};
    return {d.y / length, -d.x / length};
}

std::vector<StripSegment> connectedLineSegments(const std::vector<TwoFloats>& points,
                                                const std::vector<float>& widths) {
    std::vector<StripSegment> segments;
    int n = static_cast<int>(points.size());
    // At least four points are needed, so that at least one inner segment has a point on each
    // side. Widths are half-widths, one for each point.
    if (n < 4 || static_cast<int>(widths.size()) < n) return segments;

    auto difference = [&](int from, int to) {
        return TwoFloats{points[to].x - points[from].x, points[to].y - points[from].y};
    };
    TwoFloats normal = segmentNormal(difference(0, 1));
    // Only segments from point 1 to point n − 2 are drawn. With four points that is the single
    // quad between points 1 and 2.
    for (int i = 1; i <= n - 3; ++i) {
        TwoFloats nextNormal = segmentNormal(difference(i + 1, i + 2));
        float dx = nextNormal.x - normal.x;
        float dy = nextNormal.y - normal.y;
        // A zero normal means two coincident points, so the direction is unknown and the segment
        // is skipped.
        bool noDirection = (normal.x == 0.0f && normal.y == 0.0f) || (nextNormal.x == 0.0f && nextNormal.y == 0.0f);
        bool folded = std::fabs(std::atan2(dx, dy)) >= kFoldedAngle;
        if (!noDirection && !folded) {
            const TwoFloats& a = points[i];
            const TwoFloats& b = points[i + 1];
            float wa = widths[i];
            float wb = widths[i + 1];
            // Point b's corners use nextNormal, and the next segment starts from that same normal,
            // so neighbouring quads share an edge.
            segments.push_back({i,
                                {{{a.x - normal.x * wa, a.y - normal.y * wa},
                                  {b.x - nextNormal.x * wb, b.y - nextNormal.y * wb},
                                  {b.x + nextNormal.x * wb, b.y + nextNormal.y * wb},
                                  {a.x + normal.x * wa, a.y + normal.y * wa}}}});
        }
        // The end normal carries over even when this segment was not drawn.
        normal = nextNormal;
    }
    return segments;
}

} // namespace drawing
