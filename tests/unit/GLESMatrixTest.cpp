#include <gtest/gtest.h>

#include <cmath>

#include "drawing/GLESMatrix.h"

namespace {

struct Point {
    float x, y;
};

Point apply(const GLESMatrix& m, Point p) {
    Point out{};
    m.transformPoint(p.x, p.y, out.x, out.y);
    return out;
}

} // namespace

// The renderer composes placements as the fixed-function matrix stack does: the
// right-most factor touches the point first.
TEST(GLESMatrixTest, ComposesLikeTheMatrixStack) {
    struct Case {
        const char* what;
        GLESMatrix matrix;
        Point in;
        Point expected;
    };
    const float quarter = 3.14159265f / 2.0f;
    const Case cases[] = {
        {"translation", GLESMatrix::translation(10, -4), {1, 2}, {11, -2}},
        {"scale then translate", GLESMatrix::translation(10, 0) * GLESMatrix::scaling(2, 3), {1, 1}, {12, 3}},
        // +x turns towards +y: clockwise on a y-down screen.
        {"quarter turn", GLESMatrix::rotation(quarter), {1, 0}, {0, 1}},
        {"turn about a centre",
         GLESMatrix::translation(5, 5) * GLESMatrix::rotation(quarter) * GLESMatrix::translation(-5, -5),
         {6, 5},
         {5, 6}},
    };
    for (const Case& c : cases) {
        const Point out = apply(c.matrix, c.in);
        EXPECT_NEAR(out.x, c.expected.x, 1e-5) << c.what;
        EXPECT_NEAR(out.y, c.expected.y, 1e-5) << c.what;
    }
}

// The drawing area's corners land on the clip-space corners, y downwards on screen.
TEST(GLESMatrixTest, OrthographicMapsTheAreaOntoClipSpace) {
    const GLESMatrix screen = GLESMatrix::orthographic(0, 1280, 720, 0);
    Point topLeft = apply(screen, {0, 0});
    Point bottomRight = apply(screen, {1280, 720});
    EXPECT_NEAR(topLeft.x, -1, 1e-6);
    EXPECT_NEAR(topLeft.y, 1, 1e-6);
    EXPECT_NEAR(bottomRight.x, 1, 1e-6);
    EXPECT_NEAR(bottomRight.y, -1, 1e-6);
    // The frame buffer's projection points up: y = 0 is the bottom row.
    const GLESMatrix upwards = GLESMatrix::orthographic(0, 1280, 0, 720);
    EXPECT_NEAR(apply(upwards, {0, 0}).y, -1, 1e-6);
    EXPECT_NEAR(apply(upwards.transposed().transposed(), {0, 720}).y, 1, 1e-6);
}
