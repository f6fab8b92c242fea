/*
 * Checks text drawing through the GL drawer by laying out the same text with TextLayout, as the
 * drawer does, and comparing each glyph's box with lit pixels read back from the window. SetUp
 * prepares the drawer as the game does and begins a frame; fonts are then loaded from font files
 * on disk under chosen names. font() casts away the const of the drawer's FontEntry records so the
 * tests can inspect glyph maps and texture pages. glyphBoxes passes no missing-glyph callback, so
 * characters added on demand have boxes only once drawText has added them.
 */
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "drawing/FreetypeFontAtlas.h"
#include "drawing/GLImmediateDrawer.h"
#include "helper/AppSettings.h"
#include "tests/support/DrawerCapture.h"
#include "tests/support/GLTestWindow.h"

namespace {

// Font files come from fixed paths on disk; if loading fails, the size and glyph assertions fail.
const wchar_t* const kFontFile = L"/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";
// A face with thousands of characters, enough to fill an atlas page.
const wchar_t* const kLargeFontFile = L"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const ThreeFloats kWhite{1, 1, 1};

// A pixel rectangle whose x1 and y1 lie one past its last column and row, as litPixels takes them.
struct Box {
    int x0, y0, x1, y1;
};

class TextDrawing : public testing::Test {
protected:
    void SetUp() override {
        gltest::initialiseLikeTheGame(drawer, settings);
        drawer.beginFrame();
    }
    FontEntry& font(const std::wstring& name) { return const_cast<FontEntry&>(drawer.getFonts().at(name)); }
    /// Where each visible glyph of the text lands, as the drawer lays it out.
    std::vector<Box> glyphBoxes(const std::wstring& text, const std::wstring& fontName, TwoFloats position) {
        TextLayout layout;
        // The width, scale and alignment are the ones the tests pass to drawText, so the
        // placements match what was drawn.
        layout.layout(text, font(fontName), 1280, 1.0f, TextLayout::Left, fontName, nullptr);
        std::vector<Box> boxes;
        for (const GlyphPlacement& p : layout.placements) {
            const ImageInfo* image = drawer.getImage(p.imageName);
            // Placements with no image, or one under 2 pixels on a side, such as a space, give no
            // box.
            if (!image || image->width < 2 || image->height < 2) continue;
            int x = static_cast<int>(position.x + p.x);
            int y = static_cast<int>(position.y + p.y);
            boxes.push_back({x, y, x + static_cast<int>(image->width), y + static_cast<int>(image->height)});
        }
        return boxes;
    }
    AppSettings settings;
    GLImmediateDrawer drawer{gltest::immediateLine()};
};

// The same face at two sizes, registered as two separate fonts.
TEST_F(TextDrawing, EachFontDrawsGlyphsWhereTheLayoutPutsThem) {
    drawer.loadFont(kFontFile, 144, L"BigFont");
    drawer.loadFont(kFontFile, 32, L"KilledByFont");
    ASSERT_EQ(drawer.getFonts().size(), 2u);
    const std::wstring text = L"Player3 Wins!";
    drawer.drawText(text, L"BigFont", {100, 250}, 1280, 0, 1.0f, kWhite, 1.0f);
    drawer.drawText(text, L"KilledByFont", {100, 600}, 1280, 0, 1.0f, kWhite, 1.0f);
    Capture shot(drawer);

    int litInGlyphs = 0;
    for (const auto& [fontName, position] :
         {std::pair{L"BigFont", TwoFloats{100, 250}}, std::pair{L"KilledByFont", TwoFloats{100, 600}}}) {
        std::vector<Box> boxes = glyphBoxes(text, fontName, position);
        // "Player3 Wins!" has 13 characters and one space, so 12 boxes are expected.
        EXPECT_EQ(boxes.size(), 12u) << "every character but the space has a picture";
        for (const Box& b : boxes) {
            int lit = shot.litPixels(b.x0, b.y0, b.x1, b.y1);
            // At least a tenth of each box must be lit.
            EXPECT_GT(lit, (b.x1 - b.x0) * (b.y1 - b.y0) / 10) << "glyph box at " << b.x0 << "," << b.y0;
            // A one-pixel margin takes in edge pixels, so the whole-window count below can equal
            // this sum.
            litInGlyphs += shot.litPixels(b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y1 + 1);
        }
    }
    // Nothing is drawn outside the glyph boxes.
    EXPECT_EQ(shot.litPixels(0, 0, 1280, 720), litInGlyphs);
}

TEST_F(TextDrawing, CharactersOutsideTheAtlasAreAddedThenDrawn) {
    drawer.loadFont(kFontFile, 32, L"KilledByFont");
    // é is not among the preloaded characters, so drawText must add it to the glyph map.
    EXPECT_FALSE(font(L"KilledByFont").glyphs.count(L'\u00e9'));
    drawer.drawText(L"Caf\u00e9 \u03a9", L"KilledByFont", {100, 100}, 1280, 0, 1.0f, kWhite, 1.0f);
    FontEntry& entry = font(L"KilledByFont");
    ASSERT_TRUE(entry.glyphs.count(L'\u00e9'));
    EXPECT_FALSE(entry.glyphs.count(L'\u03a9')) << "the font has no Greek: the character is skipped, not boxed";
    // Glyph images are named by the font name followed by the character.
    const ImageInfo* accented = drawer.getImage(L"KilledByFont\u00e9");
    ASSERT_NE(accented, nullptr);
    EXPECT_EQ(accented->texture, entry.currentTexture);
    EXPECT_EQ(entry.textures.size(), 1u);

    Capture shot(drawer);
    std::vector<Box> boxes = glyphBoxes(L"Caf\u00e9", L"KilledByFont", {100, 100});
    ASSERT_EQ(boxes.size(), 4u);
    // The fourth visible character of "Café" is é.
    const Box& e = boxes[3];
    EXPECT_GT(shot.litPixels(e.x0, e.y0, e.x1, e.y1), (e.x1 - e.x0) * (e.y1 - e.y0) / 10);
    // The accent sits above the letter: the top rows of the box are lit too.
    EXPECT_GT(shot.litPixels(e.x0, e.y0, e.x1, e.y0 + 4), 0);
}

TEST_F(TextDrawing, AFullAtlasContinuesInANewTexture) {
    drawer.loadFont(kLargeFontFile, 32, L"Crowded");
    FontEntry& entry = font(L"Crowded");
    ASSERT_EQ(entry.textures.size(), 1u);
    unsigned int firstPage = entry.currentTexture;

    // Characters beyond the preloaded ones that the face has (those it lacks take no cell);
    // one is kept for the new page.
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face;
    // The same file as kLargeFontFile, opened directly to ask which characters the face contains.
    ASSERT_EQ(FT_New_Face(library, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, &face), 0);
    std::wstring present, absent;
    for (wchar_t c = 0xA0; c < 0x3000; ++c) {
        if (entry.glyphs.count(c)) continue;
        (FT_Get_Char_Index(face, c) != 0 ? present : absent) += c;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    ASSERT_GT(present.size(), 10u);
    // One character the face has is held back so it is first drawn only once the second page
    // exists.
    wchar_t kept = present.back();
    present.pop_back();
    std::wstring filler = present + absent;

    // Text goes in 30-character chunks, stopping when a second page appears or the filler runs
    // out.
    for (size_t start = 0; start < filler.size() && entry.textures.size() < 2; start += 30)
        drawer.drawText(filler.substr(start, 30), L"Crowded", {10, 100}, 1280, 0, 1.0f, kWhite, 1.0f);
    ASSERT_EQ(entry.textures.size(), 2u) << "the atlas never filled up";
    EXPECT_EQ(entry.currentTexture, entry.textures[1]);
    EXPECT_EQ(drawer.getImage(L"CrowdedA")->texture, firstPage); // old glyphs keep their page

    // Glyphs from both pages draw.
    drawer.beginFrame();
    // A comes from the first page and kept from the second, so one string draws from both pages.
    std::wstring text = std::wstring(L"A") + kept;
    drawer.drawText(text, L"Crowded", {600, 400}, 1280, 0, 1.0f, kWhite, 1.0f);
    EXPECT_EQ(drawer.getImage(L"Crowded" + std::wstring(1, kept))->texture, entry.textures[1]);
    Capture shot(drawer);
    std::vector<Box> boxes = glyphBoxes(text, L"Crowded", {600, 400});
    ASSERT_EQ(boxes.size(), 2u);
    for (const Box& b : boxes) EXPECT_GT(shot.litPixels(b.x0, b.y0, b.x1, b.y1), 10) << b.x0;
}

TEST_F(TextDrawing, MissingFontFilesAndUnknownFontsDrawNothing) {
    // Loading a missing file registers no font, and drawing or releasing an unknown name leaves
    // the window dark.
    drawer.loadFont(L"/nowhere/fonts/NoSuchFace.otf", 32, L"Ghost");
    EXPECT_TRUE(drawer.getFonts().empty());
    drawer.drawText(L"Hello", L"Ghost", {100, 100}, 1280, 0, 1.0f, kWhite, 1.0f);
    drawer.releaseFont(L"Ghost");
    Capture shot(drawer);
    EXPECT_EQ(shot.litPixels(0, 0, 1280, 720), 0);
}

} // namespace
