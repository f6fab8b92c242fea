/*
 * Checks the two atlas tables against the sizes of their own pictures. Every entry's fractional
 * rectangle must turn back into whole pixels, fit inside the picture, carry a unique name and
 * overlap no earlier entry. A lookup by name must return the exact stored fractions. atlases()
 * supplies each table with its expected pixel size and entry count, and pixels() turns fractions
 * back into pixels while recording a failure for any fraction that is not whole.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "src/atlases/MainAtlas.h"
#include "src/atlases/OptionsAtlas.h"

namespace {

struct AtlasCase {
    std::shared_ptr<TextureAtlas> atlas;
    const wchar_t* atlasName;
    int width, height, entries;
};

std::vector<AtlasCase> atlases() {
    // These sizes and counts are the test's expectations, so adding an entry to either atlas table
    // means changing the count here as well.
    return {{std::make_shared<MainAtlas>(), L"MainAtlas", 1024, 256, 52},
            {std::make_shared<OptionsAtlas>(), L"OptionsAtlas", 1024, 1024, 14}};
}

/// A fraction back in whole pixels; fails the test when it is no whole number.
int pixels(float fraction, int size) {
    const float p = fraction * size;
    // EXPECT_FLOAT_EQ tolerates only a few units in the last place; 186/1024 times 1024 gives
    // exactly 186.0. The rounded value is still returned on failure so the later checks keep
    // running.
    EXPECT_FLOAT_EQ(p, std::round(p));
    return static_cast<int>(std::lround(p));
}

} // namespace

TEST(AtlasTables, EveryEntryIsAWholePixelRectangleInsideItsPictureOverlappingNoOther) {
    for (const AtlasCase& c : atlases()) {
        SCOPED_TRACE(std::string(c.atlasName, c.atlasName + wcslen(c.atlasName)));
        ASSERT_EQ(c.atlas->numImages, c.entries);
        std::set<std::wstring> names;
        struct Rect {
            int x, y, w, h;
        };
        std::vector<Rect> rects;
        for (int i = 0; i < c.atlas->numImages; ++i) {
            const AtlasImage& e = c.atlas->images[i];
            EXPECT_EQ(e.atlasName, c.atlasName);
            // insert reports false in .second when the name is already present, which is how a
            // duplicate name is caught.
            EXPECT_TRUE(names.insert(e.name).second) << "twice: " << e.name.size();
            Rect r{pixels(e.x, c.width), pixels(e.y, c.height), pixels(e.width, c.width), pixels(e.height, c.height)};
            EXPECT_GT(r.w, 0);
            EXPECT_GT(r.h, 0);
            EXPECT_LE(r.x + r.w, c.width) << i;
            EXPECT_LE(r.y + r.h, c.height) << i;
            for (const Rect& o : rects) {
                // Rectangles are half-open, so two entries sharing an edge count as apart; any
                // overlap on both axes fails.
                const bool apart = r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
                EXPECT_TRUE(apart) << "entry " << i << " overlaps an earlier one";
            }
            rects.push_back(r);
        }
    }
}

TEST(AtlasTables, EntriesAreFoundByNameWithExactFractions) {
    OptionsAtlas options;
    const AtlasImage* tick = options.findImage(L"OptionsHoriSliderTick");
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->x, 186.0f / 1024);
    EXPECT_EQ(tick->y, 477.0f / 1024);
    EXPECT_EQ(tick->width * 1024, 30.0f);
    EXPECT_EQ(tick->height * 1024, 30.0f);

    MainAtlas main;
    EXPECT_EQ(main.images[0].name, L"ArmourSecondaryBars");
    const AtlasImage* bee = main.findImage(L"Bee1");
    ASSERT_NE(bee, nullptr);
    // Bee1 is the entry at index 47, and findImage returns a pointer into images itself rather
    // than to a copy, so the addresses must match.
    EXPECT_EQ(bee, &main.images[47]);
    EXPECT_EQ(bee->y * 256, 164.0f);
    EXPECT_EQ(bee->height * 256, 8.0f);
    EXPECT_EQ(main.findImage(L"NoSuchPicture"), nullptr);
}
