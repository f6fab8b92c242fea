/*
 * Draws every built-in picture through the immediate drawer into a test window and reads the
 * window back, checking it against the picture's decoded pixels. Atlas entries are found in the
 * decoded atlas by their fractional table coordinates and must match it in size and content;
 * single images are compared whole. Both tests go through the fixture's mismatches, which draws
 * one picture at a fixed place and counts wrong pixels, including a two-pixel margin that must
 * stay black.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "drawing/GLImmediateDrawer.h"
#include "helper/AppSettings.h"
#include "src/atlases/MainAtlas.h"
#include "src/atlases/OptionsAtlas.h"
#include "src/images/RadialSpokes.h"
#include "src/images/Shockwave.h"
#include "src/images/TankTrail.h"
#include "tests/support/DrawerCapture.h"
#include "tests/support/GLTestWindow.h"

namespace {

// Every built-in picture, loaded as the loading screen loads it, is drawn by name at scale 1
// on black and read back: the window must show exactly the picture's own premultiplied
// pixels over its table size, and nothing around it.
class BuiltInPicturesOnScreen : public testing::Test {
protected:
    void SetUp() override { gltest::initialiseLikeTheGame(drawer, settings); }

    /// Draws `name` at (x0, y0) and compares a margin of 2 pixels around it with `expected`
    /// (premultiplied RGBA, `width` × `height`); returns the number of differing pixels.
    int mismatches(const std::wstring& name, const uint8_t* expected, int stride, int width, int height) {
        const int x0 = 100, y0 = 100;
        drawer.beginFrame();
        drawer.drawImage(name, {float(x0), float(y0)}, {1, 1}, {1, 1, 1}, 1.0f);
        Capture shot(drawer);
        int wrong = 0;
        for (int y = -2; y < height + 2; ++y)
            for (int x = -2; x < width + 2; ++x) {
                const bool inside = x >= 0 && y >= 0 && x < width && y < height;
                // Outside the picture want is null and the pixel must read black; inside, offsets
                // count whole pixels of stride, four bytes each: stride 512 at x 3, y 2 gives byte
                // (2 × 512 + 3) × 4 = 4108.
                const uint8_t* want = inside ? expected + (static_cast<size_t>(y) * stride + x) * 4 : nullptr;
                const uint8_t* got = shot.at(x0 + x, y0 + y);
                for (int c = 0; c < 3; ++c)
                    if (std::abs(got[c] - (want ? want[c] : 0)) > 6) {
                        ++wrong;
                        break;
                    }
            }
        return wrong;
    }

    AppSettings settings;
    GLImmediateDrawer drawer{gltest::immediateLine()};
};

} // namespace

TEST_F(BuiltInPicturesOnScreen, EveryAtlasEntryCoversItsTableSizeWithItsOwnPixels) {
    const std::vector<std::shared_ptr<TextureAtlas>> atlases = {std::make_shared<OptionsAtlas>(),
                                                                std::make_shared<MainAtlas>()};
    for (const auto& atlas : atlases) {
        ImageData picture = SDL2_0ImageLoader().loadImageFromMemory(atlas->data, atlas->dataSize);
        ASSERT_NE(picture.pixels, nullptr);
        // A copy of the decoded atlas, from which every entry's expected pixels are read.
        std::vector<uint8_t> reference(picture.pixels, picture.pixels + picture.width * picture.height * 4);
        drawer.loadTextureAtlas(picture.pixels, picture.width, picture.height, *atlas);
        for (int i = 0; i < atlas->numImages; ++i) {
            const AtlasImage& entry = atlas->images[i];
            const std::string name(entry.name.begin(), entry.name.end());
            // Table coordinates are fractions of the atlas, rounded to the nearest pixel: 0.25 of
            // a 1024-wide atlas gives 256.
            const int x = static_cast<int>(entry.x * picture.width + 0.5f);
            const int y = static_cast<int>(entry.y * picture.height + 0.5f);
            const int w = static_cast<int>(entry.width * picture.width + 0.5f);
            const int h = static_cast<int>(entry.height * picture.height + 0.5f);
            const ImageInfo* info = drawer.getImage(entry.name);
            ASSERT_NE(info, nullptr) << name;
            EXPECT_EQ(info->width, w) << name;
            EXPECT_EQ(info->height, h) << name;
            // The stride passed on is the whole atlas width, so the entry's rows are read in place
            // inside the reference.
            const uint8_t* corner = reference.data() + (static_cast<size_t>(y) * picture.width + x) * 4;
            EXPECT_EQ(mismatches(entry.name, corner, picture.width, w, h), 0) << name;
        }
    }
}

TEST_F(BuiltInPicturesOnScreen, SingleImagesDrawAtTheirOwnSize) {
    const std::vector<std::shared_ptr<SingleImage>> images = {
        std::make_shared<TankTrail>(), std::make_shared<RadialSpokes>(), std::make_shared<Shockwave>()};
    for (const auto& image : images) {
        const std::wstring wideName = image->getName();
        const std::string name(wideName.begin(), wideName.end());
        ImageData picture = SDL2_0ImageLoader().loadImageFromMemory(image->getData(), image->getDataSize());
        ASSERT_NE(picture.pixels, nullptr) << name;
        std::vector<uint8_t> reference(picture.pixels, picture.pixels + picture.width * picture.height * 4);
        drawer.loadSingleImage(picture.pixels, picture.width, picture.height, wideName);
        // Here the picture is its own region, so its width is both the stride and the width.
        EXPECT_EQ(mismatches(wideName, reference.data(), picture.width, picture.width, picture.height), 0) << name;
    }
}
