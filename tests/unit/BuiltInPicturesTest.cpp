/*
 * Decodes each embedded picture through SDL2_0ImageLoader and checks its size and that its colours
 * are premultiplied by alpha. Picture-specific shape checks follow: every atlas entry holds
 * visible paint and nothing is painted outside the entries, the line pictures are soft bands that
 * vary only across columns, the tank trail leaves clear ground between its two prints, and the
 * cursors are painted at fixed points. Picture owns the decoded pixel buffer for the length of a
 * test and gives indexed access to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "drawing/LinePictures.h"
#include "src/atlases/MainAtlas.h"
#include "src/atlases/OptionsAtlas.h"
#include "src/images/RadialSpokes.h"
#include "src/images/Shockwave.h"
#include "src/images/TankTrail.h"
#include "src/images/BuiltInImages.h"
#include "widgets/CursorPictures.h"

namespace {

/// A decoded built-in picture, freed with the test.
struct Picture {
    // The decoded ImageData holds four bytes per pixel with alpha last, and this struct releases
    // its buffer with delete[] when the test ends.
    Picture(const unsigned char* data, int size) : image(SDL2_0ImageLoader().loadImageFromMemory(data, size)) {}
    ~Picture() { delete[] image.pixels; }
    // The size_t cast keeps y times width from overflowing int before the multiplication by four.
    const uint8_t* at(int x, int y) const { return image.pixels + (static_cast<size_t>(y) * image.width + x) * 4; }
    int alpha(int x, int y) const { return at(x, y)[3]; }
    ImageData image;
};

void expectPremultiplied(const Picture& p, const std::string& name) {
    int wrong = 0;
    for (int y = 0; y < p.image.height; ++y)
        for (int x = 0; x < p.image.width; ++x) {
            const uint8_t* px = p.at(x, y);
            // With premultiplied alpha no colour channel may exceed alpha; at alpha 128 red may be
            // at most 128, and a fully transparent pixel must be black.
            wrong += px[0] > px[3] || px[1] > px[3] || px[2] > px[3];
        }
    EXPECT_EQ(wrong, 0) << name << ": colour brighter than its alpha";
}

} // namespace

TEST(BuiltInPictures, AtlasPicturesHoldAVisiblePictureInEveryEntryAndNothingElsewhere) {
    const std::vector<std::shared_ptr<TextureAtlas>> atlases = {std::make_shared<MainAtlas>(),
                                                                std::make_shared<OptionsAtlas>()};
    const int heights[] = {256, 1024};
    for (size_t a = 0; a < atlases.size(); ++a) {
        const TextureAtlas& atlas = *atlases[a];
        Picture picture(atlas.data, atlas.dataSize);
        ASSERT_NE(picture.image.pixels, nullptr);
        ASSERT_EQ(picture.image.width, 1024);
        ASSERT_EQ(picture.image.height, heights[a]);
        expectPremultiplied(picture, "atlas " + std::to_string(a));

        std::vector<bool> covered(static_cast<size_t>(1024) * heights[a], false);
        for (int i = 0; i < atlas.numImages; ++i) {
            const AtlasImage& e = atlas.images[i];
            // Adding 0.5 before truncating rounds each fraction to the nearest pixel; whole-pixel
            // fractions are checked in the atlas table test instead.
            const int x0 = static_cast<int>(e.x * 1024 + 0.5f), y0 = static_cast<int>(e.y * heights[a] + 0.5f);
            const int w = static_cast<int>(e.width * 1024 + 0.5f), h = static_cast<int>(e.height * heights[a] + 0.5f);
            int visible = 0;
            for (int y = y0; y < y0 + h; ++y)
                for (int x = x0; x < x0 + w; ++x) {
                    // Alpha above 32 counts as visible, so faint anti-aliased edges alone do not
                    // make an entry pass; outside the entries, any non-zero alpha counts as stray.
                    visible += picture.alpha(x, y) > 32;
                    covered[static_cast<size_t>(y) * 1024 + x] = true;
                }
            EXPECT_GT(visible, 0) << "entry " << i << " of atlas " << a << " is empty";
        }
        int strayPixels = 0;
        for (int y = 0; y < heights[a]; ++y)
            for (int x = 0; x < 1024; ++x)
                strayPixels += !covered[static_cast<size_t>(y) * 1024 + x] && picture.alpha(x, y) != 0;
        EXPECT_EQ(strayPixels, 0) << "atlas " << a << " has paint outside its entries";
    }
}

TEST(BuiltInPictures, SinglePicturesDecodeAtTheirSizes) {
    RadialSpokes spokes;
    Shockwave shockwave;
    TankTrail trail;
    struct Case {
        std::string name;
        const unsigned char* data;
        int size, width, height;
    };
    const std::vector<Case> cases = {
        {"RadialSpokes", spokes.getData(), spokes.getDataSize(), 512, 512},
        {"Shockwave", shockwave.getData(), shockwave.getDataSize(), 128, 128},
        {"TankTrail", trail.getData(), trail.getDataSize(), 64, 8},
        {"immediate line", immediateLinePng, immediateLinePngSize, 8, 8},
        {"shader line", shaderLinePng, shaderLinePngSize, 8, 8},
        {"guiDefaultCursor", cursorPng, cursorPngSize, 64, 64},
        {"guiDefaultCursorHand", cursorHandPng, cursorHandPngSize, 64, 64},
        {"guiDefaultCursorHandClosed", cursorHandClosedPng, cursorHandClosedPngSize, 64, 64},
        {"window icon", windowIconPng, windowIconPngSize, 64, 64},
    };
    for (const Case& c : cases) {
        Picture p(c.data, c.size);
        ASSERT_NE(p.image.pixels, nullptr) << c.name;
        EXPECT_EQ(p.image.width, c.width) << c.name;
        EXPECT_EQ(p.image.height, c.height) << c.name;
        expectPremultiplied(p, c.name);
    }
    EXPECT_EQ(spokes.getName(), L"RadialSpokes");
    EXPECT_EQ(shockwave.getName(), L"Shockwave");
    EXPECT_EQ(trail.getName(), L"TankTrail");
}

TEST(BuiltInPictures, LinePicturesAreSoftBandsAcrossTheirColumns) {
    const std::vector<std::pair<const unsigned char*, int>> lines = {{immediateLinePng, immediateLinePngSize},
                                                                     {shaderLinePng, shaderLinePngSize}};
    for (const auto& [data, size] : lines) {
        Picture p(data, size);
        ASSERT_NE(p.image.pixels, nullptr);
        for (int y = 1; y < 8; ++y)
            for (int x = 0; x < 8; ++x) EXPECT_EQ(p.alpha(x, y), p.alpha(x, 0)) << x << "," << y;
        // The two middle columns are fully opaque, and alpha falls off toward both edges.
        EXPECT_EQ(p.alpha(3, 0), 255);
        EXPECT_EQ(p.alpha(4, 0), 255);
        EXPECT_LT(p.alpha(0, 0), p.alpha(2, 0));
        EXPECT_LT(p.alpha(7, 0), p.alpha(5, 0));
    }
}

TEST(BuiltInPictures, TrailPrintsLieUnderTheTracksWithClearGroundBetween) {
    TankTrail trail;
    Picture p(trail.getData(), trail.getDataSize());
    ASSERT_NE(p.image.pixels, nullptr);
    // The sampled edge and middle columns must be clear, while the sampled columns inside the two
    // prints must hold paint.
    for (int x : {0, 8, 15, 28, 31, 32, 35, 48, 63}) EXPECT_EQ(p.alpha(x, 0), 0) << "column " << x;
    for (int x : {18, 22, 41, 45}) EXPECT_GT(p.alpha(x, 0), 0) << "column " << x;
}

TEST(BuiltInPictures, CursorsArePaintedAtTheirHotspots) {
    Picture arrow(cursorPng, cursorPngSize);
    Picture hand(cursorHandPng, cursorHandPngSize);
    ASSERT_NE(arrow.image.pixels, nullptr);
    ASSERT_NE(hand.image.pixels, nullptr);
    // Each cursor must be painted at the given point and clear a few pixels above it.
    EXPECT_GT(arrow.alpha(7, 8), 128);
    EXPECT_EQ(arrow.alpha(5, 5), 0);
    EXPECT_GT(hand.alpha(14, 8), 128);
    EXPECT_EQ(hand.alpha(14, 5), 0);
}
