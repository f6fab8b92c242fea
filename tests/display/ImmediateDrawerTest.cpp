/*
 * Checks the immediate-mode GL drawer by drawing into a test window and reading pixels back
 * through Capture, then comparing sampled points with expected colours. SetUp prepares the drawer
 * as the game does and begins a frame, so each test body draws straight into that frame. Pictures
 * come from solid as heap RGBA buffers that the tests never free themselves. Log output is caught
 * by a DebugLog listener that stores each message's first line in a shared vector, which wasLogged
 * searches afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/GLImmediateDrawer.h"
#include "helper/AppSettings.h"
#include "helper/DebugLog.h"
#include "tests/support/DrawerCapture.h"
#include "tests/support/GLTestWindow.h"

namespace {

const ThreeFloats kWhite{1, 1, 1};

// Only text before the first line feed is kept, so multi-line messages still match the one-line
// strings the tests expect; with no line feed, find gives npos and the whole entry is kept.
std::vector<std::wstring> logged;
void remember(const std::wstring& entry) {
    logged.push_back(entry.substr(0, entry.find(L'\n')));
}
// The match is exact, not a substring search.
bool wasLogged(const std::wstring& message) {
    return std::find(logged.begin(), logged.end(), message) != logged.end();
}

class ImmediateDrawer : public testing::Test {
protected:
    void SetUp() override {
        gltest::initialiseLikeTheGame(drawer, settings);
        drawer.beginFrame();
    }
    /// An opaque single-colour RGBA picture, as the image loader would hand it over.
    uint8_t* solid(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
        // Four bytes per pixel, so a 5 × 3 picture takes 60 bytes; alpha is always 255.
        uint8_t* pixels = new uint8_t[width * height * 4];
        for (int i = 0; i < width * height; ++i) {
            pixels[i * 4] = r;
            pixels[i * 4 + 1] = g;
            pixels[i * 4 + 2] = b;
            pixels[i * 4 + 3] = 255;
        }
        return pixels;
    }
    AppSettings settings;
    GLImmediateDrawer drawer{gltest::immediateLine()};
};

TEST_F(ImmediateDrawer, FilledRectanglesArePremultipliedByAlpha) {
    drawer.fillRect({100, 100}, {200, 100}, {1, 0, 0}, 1.0f);
    drawer.fillRect({400, 100}, {100, 100}, {0, 1, 0}, 0.5f);
    Capture shot(drawer);
    // The red rectangle spans x 100 to 300 and y 100 to 200, so these samples sit just inside and
    // just outside its edges.
    EXPECT_TRUE(shot.near(200, 150, {255, 0, 0}));
    EXPECT_TRUE(shot.near(101, 101, {255, 0, 0}));
    EXPECT_TRUE(shot.near(298, 198, {255, 0, 0}));
    EXPECT_TRUE(shot.near(302, 150, {0, 0, 0}));
    EXPECT_TRUE(shot.near(200, 202, {0, 0, 0}));
    // Blending one / one-minus-source-alpha over black keeps the premultiplied green.
    EXPECT_TRUE(shot.near(450, 150, {0, 128, 0}));
}

TEST_F(ImmediateDrawer, ImagesDrawAtScaleAndRotation) {
    // 5 × 3 pads to an 8 × 4 texture; the image still covers exactly 5 × 3 units × scale.
    drawer.loadSingleImage(solid(5, 3, 0, 255, 0), 5, 3, L"green");
    const ImageInfo* green = drawer.getImage(L"green");
    ASSERT_NE(green, nullptr);
    // texWidth is the share of the padded texture that the picture fills: 5 of 8 columns gives
    // 0.625.
    EXPECT_FLOAT_EQ(green->texWidth, 5.0f / 8.0f);
    EXPECT_FLOAT_EQ(green->texHeight, 3.0f / 4.0f);
    // At scale 10 the picture covers x 400 to 450 and y 100 to 130, which the samples below
    // bracket.
    drawer.drawImage(L"green", {400, 100}, {10, 10}, kWhite, 1.0f);

    // An 80 × 20 bar turned a quarter turn about its centre stands 20 wide and 80 tall.
    drawer.loadSingleImage(solid(8, 2, 0, 0, 255), 8, 2, L"bar");
    // The centre {4, 1} is in picture units, so at scale 10 it lands at (640, 310); after the turn
    // the bar spans x 630 to 650 and y 270 to 350.
    drawer.drawRotatedImage(L"bar", {600, 300}, static_cast<float>(M_PI / 2), {4, 1}, {10, 10}, kWhite, 1.0f);
    Capture shot(drawer);
    EXPECT_TRUE(shot.near(402, 102, {0, 255, 0}));
    EXPECT_TRUE(shot.near(444, 125, {0, 255, 0}));
    EXPECT_TRUE(shot.near(453, 115, {0, 0, 0}));
    EXPECT_TRUE(shot.near(420, 133, {0, 0, 0}));
    EXPECT_TRUE(shot.near(640, 310, {0, 0, 255}));
    EXPECT_TRUE(shot.near(640, 345, {0, 0, 255})); // along the turned bar
    EXPECT_TRUE(shot.near(640, 275, {0, 0, 255}));
    EXPECT_TRUE(shot.near(675, 310, {0, 0, 0})); // where the unturned bar would be
    EXPECT_TRUE(shot.near(605, 310, {0, 0, 0}));
}

TEST_F(ImmediateDrawer, ConnectedLineDrawsItsInnerSegmentsOnly) {
    drawer.loadSingleImage(solid(8, 8, 255, 255, 255), 8, 8, L"band");
    std::vector<TwoFloats> points = {{100, 500}, {200, 500}, {300, 500}, {400, 500}};
    // Four points, with one width, colour and alpha for each point.
    drawer.drawConnectedLines(L"band", points, {10, 10, 10, 10}, {kWhite, kWhite, kWhite, kWhite}, {1, 1, 1, 1});
    Capture shot(drawer);
    EXPECT_TRUE(shot.near(250, 500, {255, 255, 255}));
    EXPECT_TRUE(shot.near(202, 492, {255, 255, 255}));
    EXPECT_TRUE(shot.near(298, 508, {255, 255, 255}));
    EXPECT_TRUE(shot.near(150, 500, {0, 0, 0})); // the end points only give directions
    EXPECT_TRUE(shot.near(350, 500, {0, 0, 0}));
    EXPECT_TRUE(shot.near(250, 512, {0, 0, 0})); // 10 units either side
    EXPECT_TRUE(shot.near(250, 488, {0, 0, 0}));
}

TEST_F(ImmediateDrawer, LinesWithAnUnknownImageUseTheDefaultLine) {
    drawer.drawLine(L"no such image", {100, 100}, {300, 100}, kWhite, 1.0f);
    drawer.drawLine(L"-default-line-", {100, 200}, {300, 200}, kWhite, 1.0f);
    Capture shot(drawer);
    for (int dy = -5; dy <= 5; ++dy)
        EXPECT_TRUE(std::equal(shot.at(200, 100 + dy), shot.at(200, 100 + dy) + 3, shot.at(200, 200 + dy))) << dy;
}

TEST_F(ImmediateDrawer, ViewportsTransformsAndTheFrameBuffer) {
    drawer.bindFrameBuffer();
    // This frame is begun while the frame buffer is bound, so the magenta square goes into the
    // buffer and not into the window.
    drawer.beginFrame();
    drawer.fillRect({0, 0}, {50, 50}, {1, 0, 1}, 1.0f);
    drawer.unbindFrameBuffer();
    drawer.beginFrame();
    drawer.drawImage(drawer.getFrameBufferImageName(), {0, 0}, {1, 1}, kWhite, 1.0f);
    // A sub-viewport's top-left becomes the origin.
    drawer.setViewport({640, 360}, {320, 180});
    // With the viewport at (640, 360) this square covers 640 to 660 and 360 to 380.
    drawer.fillRect({0, 0}, {20, 20}, {1, 1, 0}, 1.0f);
    drawer.resetViewport();
    // Transforms apply to every later call: half a turn about (10, 10) moves the bar below it.
    drawer.translate({100, 600});
    drawer.rotate(static_cast<float>(M_PI), {10, 10});
    // A half turn about (10, 10) maps y 0 to 10 onto y 10 to 20, so after translating the bar
    // covers 610 to 620 below its origin.
    drawer.fillRect({0, 0}, {20, 10}, {0, 1, 1}, 1.0f);
    Capture shot(drawer);
    EXPECT_TRUE(shot.near(650, 370, {255, 255, 0}));
    EXPECT_TRUE(shot.near(662, 382, {0, 0, 0}));
    EXPECT_TRUE(shot.near(110, 615, {0, 255, 255}));
    EXPECT_TRUE(shot.near(110, 605, {0, 0, 0}));
    // What went into the frame buffer comes back upright at the top-left.
    EXPECT_TRUE(shot.near(25, 25, {255, 0, 255}));
    EXPECT_TRUE(shot.near(25, 75, {0, 0, 0}));
}

TEST_F(ImmediateDrawer, ImageBookkeeping) {
    EXPECT_EQ(drawer.getImage(L"unknown"), nullptr);
    ASSERT_NE(drawer.getImage(L"-default-line-"), nullptr);
    EXPECT_FLOAT_EQ(drawer.getImage(L"-frame-buffer-image-")->width, 1280.0f);
    drawer.loadSingleImage(solid(4, 4, 255, 0, 0), 4, 4, L"X");
    // A second load under a taken name is ignored, as the width check shows.
    drawer.loadSingleImage(solid(8, 8, 0, 255, 0), 8, 8, L"X");
    EXPECT_FLOAT_EQ(drawer.getImage(L"X")->width, 4.0f); // the first image stays
    // Null pixels register no image under the name.
    drawer.loadSingleImage(nullptr, 4, 4, L"Y");
    EXPECT_EQ(drawer.getImage(L"Y"), nullptr);

    AtlasImage entries[] = {{L"A1", L"Test", 0, 0, 0.5f, 0.5f}, {L"A2", L"Test", 0.5f, 0.5f, 0.25f, 0.5f}};
    TextureAtlas atlas;
    atlas.numImages = 2;
    atlas.images = entries;
    logged.clear();
    // The listener is removed right after these two calls, so only their messages land in logged.
    DebugLog::instance().setListener(remember);
    drawer.loadTextureAtlas(solid(100, 30, 1, 2, 3), 100, 30, atlas);
    drawer.setBlendMode(7);
    DebugLog::instance().setListener(nullptr);
    EXPECT_TRUE(wasLogged(L"GLImmediateDrawer: Image is not power-of-two. Making it so."));
    EXPECT_TRUE(wasLogged(L"GLImmediateDrawer: Updated image dimensions: 100x30(image) : 128x32(texture)"));
    EXPECT_TRUE(wasLogged(L"GLImmediateDrawer: Could not find custom blend mode: 7"));
    const ImageInfo* a2 = drawer.getImage(L"A2");
    ASSERT_NE(a2, nullptr);
    // A2 is a quarter of 100 wide and half of 30 tall; in the texture, padded to 128 × 32, its
    // offset becomes 0.5 × 100 / 128 and its height 0.5 × 30 / 32.
    EXPECT_FLOAT_EQ(a2->width, 25.0f);
    EXPECT_FLOAT_EQ(a2->height, 15.0f);
    EXPECT_FLOAT_EQ(a2->texX, 0.5f * 0.78125f);
    EXPECT_FLOAT_EQ(a2->texHeight, 0.5f * 0.9375f);
    // A1 and A2 share one texture, so releasing one drops both, while X, loaded on its own, stays.
    drawer.releaseImage(L"A1");
    EXPECT_EQ(drawer.getImage(L"A1"), nullptr);
    EXPECT_EQ(drawer.getImage(L"A2"), nullptr); // one texture: all of its images go
    EXPECT_NE(drawer.getImage(L"X"), nullptr);

    EXPECT_FALSE(drawer.canSupport(static_cast<Drawer::Feature>(3)));
    EXPECT_TRUE(drawer.canSupport(Drawer::FrameBuffer));
}

TEST_F(ImmediateDrawer, UnknownCustomBlendModeChangesNothing) {
    // Counts its apply calls so the test can see that registering and selecting mode 5 ran it
    // once.
    struct Subtract : CustomBlendMode {
        int applied = 0;
        void apply() override { ++applied; }
    } subtract;
    drawer.addCustomBlendMode(5, &subtract);
    drawer.setBlendMode(5);
    EXPECT_EQ(subtract.applied, 1);
    drawer.setBlendMode(1); // additive
    // Additive blending sums the two half reds to full red; the green added after the unregistered
    // mode shows that additive blending stayed in force, giving about 128 green within a tolerance
    // of 4.
    drawer.fillRect({0, 0}, {10, 10}, {0.5f, 0, 0}, 1.0f);
    drawer.fillRect({0, 0}, {10, 10}, {0.5f, 0, 0}, 1.0f);
    drawer.setBlendMode(7); // not registered: stays additive
    drawer.fillRect({0, 0}, {10, 10}, {0, 0.5f, 0}, 1.0f);
    drawer.setBlendMode(0);
    Capture shot(drawer);
    EXPECT_TRUE(shot.near(5, 5, {255, 128, 0}, 4));
}

} // namespace
