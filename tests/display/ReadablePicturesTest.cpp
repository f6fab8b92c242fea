#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "drawing/GLImmediateDrawer.h"
#include "helper/AppSettings.h"
#include "src/atlases/MainAtlas.h"
#include "src/atlases/OptionsAtlas.h"
#include "src/game/GameConstants.h"
#include "src/game/PlayerMarks.h"
#include "tests/support/DrawerCapture.h"
#include "tests/support/GLTestWindow.h"

namespace {

// The pictures that must read at a glance at 1×, drawn by name as the game draws them.
class ReadablePictures : public testing::Test {
protected:
    void SetUp() override {
        gltest::initialiseLikeTheGame(drawer, settings);
        for (const auto& atlas : std::initializer_list<std::shared_ptr<TextureAtlas>>{
                 std::make_shared<MainAtlas>(), std::make_shared<OptionsAtlas>()}) {
            ImageData picture = SDL2_0ImageLoader().loadImageFromMemory(atlas->data, atlas->dataSize);
            ASSERT_NE(picture.pixels, nullptr);
            drawer.loadTextureAtlas(picture.pixels, picture.width, picture.height, *atlas);
        }
    }
    /// Draws the picture alone at (100, 100) in the colour and reads the window back.
    Capture drawn(const std::wstring& name, const ThreeFloats& colour = {1, 1, 1}) {
        drawer.beginFrame();
        drawer.drawImage(name, {100, 100}, {1, 1}, colour, 1.0f);
        return Capture(drawer);
    }

    AppSettings settings;
    GLImmediateDrawer drawer{gltest::immediateLine()};
};

} // namespace

TEST_F(ReadablePictures, EveryNewAndRedrawnPictureDrawsByNameAtItsSize) {
    struct Case {
        const wchar_t* name;
        int width, height;
    };
    const Case cases[] = {{L"PlayerMark1", 11, 11},
                          {L"PlayerMark2", 11, 11},
                          {L"PlayerMark3", 11, 11},
                          {L"PlayerMark4", 11, 11},
                          {L"OptionsEffectsBack", 110, 120},
                          {L"TankBack", 32, 32},
                          {L"TankLine", 40, 40},
                          {L"PresentBack", 32, 33},
                          {L"PresentTop", 32, 33},
                          {L"Bee0", 13, 8},
                          {L"Bee1", 6, 8},
                          {L"MineBack", 12, 12},
                          {L"MineTop", 7, 7}};
    for (const Case& c : cases) {
        const std::string name(c.name, c.name + std::wcslen(c.name));
        const ImageInfo* info = drawer.getImage(c.name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_EQ(info->width, c.width) << name;
        EXPECT_EQ(info->height, c.height) << name;
        const Capture shot = drawn(c.name);
        EXPECT_GT(shot.litPixels(100, 100, 100 + c.width, 100 + c.height, 60), c.width * c.height / 10) << name;
        EXPECT_EQ(shot.litPixels(90, 90, 100 + c.width + 10, 100 + c.height + 10, 60),
                  shot.litPixels(100, 100, 100 + c.width, 100 + c.height, 60))
            << name << " draws outside its size";
    }
}

TEST_F(ReadablePictures, TheTankShowsItsFrontAtTheBottomEdge) {
    // The barrel's muzzle fills the middle of the bottom rows; the back edge has no such bump.
    const Capture body = drawn(L"TankBack");
    EXPECT_GE(body.litPixels(113, 129, 119, 132, 120), 8) << "no bright muzzle at the front edge";
    EXPECT_EQ(body.litPixels(113, 100, 119, 102, 120), 0);
    // The outline runs out round the muzzle: lit below the hull's outline at the front only.
    const Capture outline = drawn(L"TankLine");
    EXPECT_GT(outline.litPixels(114, 135, 126, 140, 100), 4);
    EXPECT_EQ(outline.litPixels(114, 100, 126, 104, 100), 0);
}

TEST_F(ReadablePictures, PlayerMarksDifferInShapeNotOnlyInColour) {
    // Drawn in one colour, the four marks' lit pixels must differ pairwise in many places.
    std::vector<std::vector<bool>> masks;
    for (const wchar_t* mark : game::kPlayerMarks) {
        const Capture shot = drawn(mark, game::kWhite);
        std::vector<bool> lit;
        for (int y = 100; y < 111; ++y)
            for (int x = 100; x < 111; ++x) lit.push_back(shot.litPixels(x, y, x + 1, y + 1, 128) == 1);
        masks.push_back(lit);
    }
    for (size_t a = 0; a < masks.size(); ++a)
        for (size_t b = a + 1; b < masks.size(); ++b) {
            int differing = 0;
            for (size_t i = 0; i < masks[a].size(); ++i) differing += masks[a][i] != masks[b][i];
            EXPECT_GE(differing, 12) << "marks " << a + 1 << " and " << b + 1 << " look alike";
        }
}
