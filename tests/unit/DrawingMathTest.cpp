#include <gtest/gtest.h>

#include <cmath>

#include "drawing/DrawingMath.h"

using namespace drawing;

namespace {

struct FitCase {
    int windowW, windowH, areaW, areaH, mode;
    float expectAreaH;
    Viewport expect;
    bool letterBoxed;
};

TEST(FitRule, AreaAndViewportForEachMode) {
    const FitCase cases[] = {
        // MatchWindowRatio keeps the width and follows the window's shape, on the whole window.
        {1920, 1200, 1280, 720, 1, 800.0f, {0, 0, 1920, 1200}, false},
        {1280, 720, 1280, 720, 1, 720.0f, {0, 0, 1280, 720}, false},
        // KeepRatio letter-boxes: bars top and bottom for a wider area ...
        {1920, 1200, 1280, 720, 0, 720.0f, {0, 60, 1920, 1080}, true},
        {1440, 1080, 1280, 720, 0, 720.0f, {0, 135, 1440, 810}, true},
        {720, 720, 1280, 720, 0, 720.0f, {0, 157.5f, 720, 405}, true},
        // ... and left and right for a taller one.
        {1920, 1080, 1280, 1024, 0, 1024.0f, {285, 0, 1350, 1080}, true},
        {1280, 720, 1280, 720, 0, 720.0f, {0, 0, 1280, 720}, false},
        // Any other mode stretches the unchanged area over the window.
        {1920, 1200, 1280, 720, 2, 720.0f, {0, 0, 1920, 1200}, false},
        {1920, 1200, 1280, 720, 7, 720.0f, {0, 0, 1920, 1200}, false},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowW << "x" << c.windowH << " mode " << c.mode);
        Fit fit = fitDrawingArea(c.windowW, c.windowH, c.areaW, c.areaH, c.mode);
        EXPECT_FLOAT_EQ(fit.area.x, static_cast<float>(c.areaW));
        EXPECT_FLOAT_EQ(fit.area.y, c.expectAreaH);
        EXPECT_FLOAT_EQ(fit.viewport.x, c.expect.x);
        EXPECT_FLOAT_EQ(fit.viewport.y, c.expect.y);
        EXPECT_FLOAT_EQ(fit.viewport.width, c.expect.width);
        EXPECT_FLOAT_EQ(fit.viewport.height, c.expect.height);
        EXPECT_EQ(fit.letterBoxed, c.letterBoxed);
    }
}

TEST(ViewportRectangle, CountsFromTheBottomAndTruncates) {
    TwoFloats area{1280, 720};
    // Full window: a 200 × 100 box 50 units from the top lies 570 pixels above the bottom.
    PixelRect r = viewportRectangle({100, 50}, {200, 100}, area, Viewport{0, 0, 1280, 720});
    EXPECT_EQ(r.x, 100);
    EXPECT_EQ(r.y, 570);
    EXPECT_EQ(r.width, 200);
    EXPECT_EQ(r.height, 100);

    // Letter-boxed 720 × 720 window: offsets and sizes are truncated piece by piece.
    Viewport boxed{0, 157.5f, 720, 405};
    r = viewportRectangle({0, 0}, area, area, boxed);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 157);
    EXPECT_EQ(r.width, 720);
    EXPECT_EQ(r.height, 405);
    r = viewportRectangle({641, 361}, {101, 101}, area, boxed);
    EXPECT_EQ(r.width, 56);  // trunc(101 / 1280 × 720) = trunc(56.81)
    EXPECT_EQ(r.height, 56); // trunc(101 / 720 × 405) = trunc(56.81)
    EXPECT_EQ(r.x, 360);     // trunc(360.56)
    EXPECT_EQ(r.y, 157 + 405 - 203 - 56);
}

TEST(PowerOfTwo, NextPowerOfTwo) {
    const int cases[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {30, 32}, {64, 64}, {100, 128}, {1025, 2048}};
    for (const auto& c : cases) EXPECT_EQ(nextPowerOfTwo(c[0]), c[1]) << c[0];
}

TEST(PowerOfTwo, PowerOfTwoImagesAreNotCopied) {
    std::vector<uint8_t> pixels(64 * 8 * 4, 7);
    PaddedImage padded = padToPowerOfTwo(pixels.data(), 64, 8);
    EXPECT_EQ(padded.textureWidth, 64);
    EXPECT_EQ(padded.textureHeight, 8);
    EXPECT_EQ(padded.pixels, nullptr);
}

TEST(PowerOfTwo, RowsContinueWithTheirLastByteAndTheLastRowRepeats) {
    // 3 × 3 image: each pixel (row, column, 0, 10 × row + column + 1).
    const int w = 3, h = 3;
    std::vector<uint8_t> pixels;
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column)
            pixels.insert(pixels.end(), {uint8_t(row), uint8_t(column), 0, uint8_t(10 * row + column + 1)});
    PaddedImage padded = padToPowerOfTwo(pixels.data(), w, h);
    ASSERT_EQ(padded.textureWidth, 4);
    ASSERT_EQ(padded.textureHeight, 4);
    ASSERT_NE(padded.pixels, nullptr);
    auto at = [&](int row, int column, int channel) { return padded.pixels[(row * 4 + column) * 4 + channel]; };
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) EXPECT_EQ(at(row, column, 3), 10 * row + column + 1);
        for (int channel = 0; channel < 4; ++channel) EXPECT_EQ(at(row, 3, channel), 10 * row + 3) << row;
    }
    for (int column = 0; column < 4; ++column)
        for (int channel = 0; channel < 4; ++channel) EXPECT_EQ(at(3, column, channel), at(2, column, channel));
}

TEST(PowerOfTwo, OnePixelWideImagePadsWithItsOnlyPixelsLastByte) {
    const uint8_t pixels[] = {1, 2, 3, 200, 4, 5, 6, 100, 7, 8, 9, 50}; // 1 × 3
    PaddedImage padded = padToPowerOfTwo(pixels, 1, 3);
    ASSERT_EQ(padded.textureWidth, 1);
    ASSERT_EQ(padded.textureHeight, 4);
    EXPECT_EQ(padded.pixels[0], 1);
    EXPECT_EQ(padded.pixels[3 * 4 + 0], 7); // the row below repeats the last one
    EXPECT_EQ(padded.pixels[3 * 4 + 3], 50);

    const uint8_t wide[] = {1, 2, 3, 200, 4, 5, 6, 100, 7, 8, 9, 50}; // 3 × 1: each row continues with 50
    padded = padToPowerOfTwo(wide, 3, 1);
    ASSERT_EQ(padded.textureWidth, 4);
    for (int channel = 0; channel < 4; ++channel) EXPECT_EQ(padded.pixels[12 + channel], 50);
}

void expectCorner(const TwoFloats& actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 1e-4f);
    EXPECT_NEAR(actual.y, y, 1e-4f);
}

TEST(LineQuad, EightUnitBandAlongTheLine) {
    std::optional<Quad> quad = lineQuad({10, 20}, {110, 20});
    ASSERT_TRUE(quad);
    expectCorner(quad->corners[0], 10, 24);
    expectCorner(quad->corners[1], 110, 24);
    expectCorner(quad->corners[2], 110, 16);
    expectCorner(quad->corners[3], 10, 16);
    quad = lineQuad({0, 0}, {0, -5}); // upwards: offset points to +x
    ASSERT_TRUE(quad);
    expectCorner(quad->corners[0], 4, 0);
    EXPECT_FALSE(lineQuad({3, 3}, {3, 3}));
}

TEST(ConnectedLines, EndPointsGiveDirectionsOnly) {
    std::vector<float> widths(6, 2.0f);
    EXPECT_TRUE(connectedLineSegments({{0, 0}, {10, 0}, {20, 0}}, widths).empty());

    std::vector<StripSegment> segments = connectedLineSegments({{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {1, 2, 3, 4});
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].first, 1);
    // Normal of a rightward segment is (0, -1): the "minus" corners lie below.
    expectCorner(segments[0].quad.corners[0], 10, 2);
    expectCorner(segments[0].quad.corners[1], 20, 3);
    expectCorner(segments[0].quad.corners[2], 20, -3);
    expectCorner(segments[0].quad.corners[3], 10, -2);
}

TEST(ConnectedLines, EndNormalsCarryOverToTheNextSegment) {
    // Right, then down: the second segment starts with the normal of (2, 3), not of (1, 2).
    std::vector<TwoFloats> points = {{0, 0}, {10, 0}, {20, 0}, {20, 10}, {20, 20}};
    std::vector<StripSegment> segments = connectedLineSegments(points, std::vector<float>(5, 1.0f));
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[1].first, 2);
    // Downward segment: normal (1, 0).
    expectCorner(segments[1].quad.corners[0], 19, 0);
    expectCorner(segments[1].quad.corners[3], 21, 0);
}

TEST(ConnectedLines, FoldedAndDirectionlessSegmentsAreSkipped) {
    std::vector<float> widths(5, 1.0f);
    // Leftwards, then back rightwards: the normals swing by pi.
    EXPECT_TRUE(connectedLineSegments({{30, 0}, {20, 0}, {25, 0}, {35, 0}}, widths).empty());
    // A repeated point has no normal.
    EXPECT_TRUE(connectedLineSegments({{0, 0}, {0, 0}, {10, 0}, {20, 0}}, widths).empty());
    // Too few widths draws nothing rather than reading past them.
    EXPECT_TRUE(connectedLineSegments({{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {1, 1}).empty());
}

} // namespace
