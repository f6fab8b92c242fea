/*
 * Tests font support: choosing an atlas page size from a cell size, the search order for a font
 * file, converting FreeType bitmaps to 8-bit coverage, and FreetypeFontAtlas's preloaded page and
 * on-demand glyphs. FreetypeReference renders characters independently with FreeType.
 * expectPageHoldsExactlyTheGlyphs compares each atlas cell against that rendering byte by byte,
 * then checks that the page's total coverage equals the glyphs' total. The FindFontFile fixture
 * builds a fresh folder tree for each test and deletes it afterwards. Font-dependent tests rely on
 * the two installed font files named at the top.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "drawing/FontAtlas.h"
#include "drawing/FreetypeFontAtlas.h"
#include "drawing/GlyphBitmap.h"

namespace fs = std::filesystem;

namespace {

// Debian's fonts-bebas-neue, which the build also installs beside the program.
const wchar_t* const kFontFile = L"/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";
// A second installed face with far more characters than the preloaded set, so loading extra glyphs
// can fill a page.
const wchar_t* const kLargeFontFile = L"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The side is ten cells, rounded up to a power of two: 30 gives 300, so 512; 51 gives 510, so 512;
// 52 gives 520, so 1024; 1 gives 10, so 16; 145 gives 1450, so 2048.
TEST(FontAtlasSize, TenCellsASideRoundedUpToAPowerOfTwo) {
    const int cases[][2] = {{30, 512}, {51, 512}, {52, 1024}, {1, 16}, {145, 2048}};
    for (const auto& c : cases) EXPECT_EQ(fontAtlasSizeForCell(c[0]), c[1]) << c[0];
}

class FindFontFile : public testing::Test {
protected:
    void SetUp() override {
        // Combining the run's random seed with the fixture's address keeps concurrent runs and
        // fixtures from sharing a folder.
        root = fs::temp_directory_path() /
               ("rumblor-fonts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<uintptr_t>(this)));
        for (const char* folder : {"system1", "system2", "program/fonts"}) fs::create_directories(root / folder);
    }
    void TearDown() override { fs::remove_all(root); }
    // The content only makes the file exist; the lookup is shown to need nothing more.
    void touch(const std::string& relative) { std::ofstream(root / relative) << "font"; }
    std::wstring path(const std::string& relative) { return (root / relative).wstring(); }
    std::wstring find(const std::wstring& name) {
        // system1 is listed before system2, and the program folder is passed separately, which
        // sets the search order the next test checks.
        return findFontFile(name, {FilePath(path("system1")), FilePath(path("system2"))},
                            FilePath(path("program/fonts")));
    }
    fs::path root;
};

// Each new file outranks every earlier one: a .ttf in the program folder beats a .otf in system2,
// so the extension outweighs the folder. Within one extension, system folders come before the
// program's own, and system1 comes before system2.
TEST_F(FindFontFile, TrueTypeBeforeOpenTypeAndSystemFoldersBeforeTheProgramsOwn) {
    touch("program/fonts/Face.otf");
    EXPECT_EQ(find(L"Face"), path("program/fonts/Face.otf"));
    touch("system2/Face.otf");
    EXPECT_EQ(find(L"Face"), path("system2/Face.otf"));
    touch("program/fonts/Face.ttf");
    EXPECT_EQ(find(L"Face"), path("program/fonts/Face.ttf"));
    touch("system2/Face.ttf");
    EXPECT_EQ(find(L"Face"), path("system2/Face.ttf"));
    touch("system1/Face.ttf");
    EXPECT_EQ(find(L"Face"), path("system1/Face.ttf"));
}

// A full path is cut down to its stem, "Face", and searched as a name; only when the name is found
// nowhere is an existing path returned as given, and a missing path gives an empty string.
TEST_F(FindFontFile, APathIsReducedToItsFontName) {
    touch("system1/Face.ttf");
    touch("program/fonts/Face.otf");
    EXPECT_EQ(find(path("program/fonts/Face.otf")), path("system1/Face.ttf"));
    touch("elsewhere.otf");
    EXPECT_EQ(find(path("elsewhere.otf")), path("elsewhere.otf")); // found nowhere else: the file itself
    EXPECT_EQ(find(L"Missing"), L"");
    EXPECT_EQ(find(path("nowhere/Missing.otf")), L"");
}

// Mono bits are read most significant first and become 0 or 255. Grey bytes are copied as they
// are. pitch is the byte distance between rows, so padding bytes are skipped.
TEST(GlyphBitmap, MonoAndGreyBitmapsBecomeEightBitCoverage) {
    // 10 × 2 mono bitmap, rows 2 bytes apart: row 0 = 1000 0000 01, row 1 = 0111 1111 10.
    unsigned char mono[] = {0x80, 0x40, 0x7F, 0x80};
    FT_Bitmap bitmap{};
    bitmap.rows = 2;
    bitmap.width = 10;
    bitmap.pitch = 2;
    bitmap.buffer = mono;
    bitmap.pixel_mode = FT_PIXEL_MODE_MONO;
    std::vector<uint8_t> coverage(12 * 3, 0);
    copyGlyphBitmap(bitmap, coverage.data(), 12, 3, 1, 1); // placed at (1, 1) in a 12 × 3 picture
    auto at = [&](int x, int y) { return coverage[y * 12 + x]; };
    const char* expected[] = {"1000000001", "0111111110"};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 10; ++column)
            EXPECT_EQ(at(column + 1, row + 1), expected[row][column] == '1' ? 255 : 0) << row << "," << column;
    // The column left of the placement is never written.
    EXPECT_EQ(at(0, 1), 0);

    // Grey rows with padding bytes, stored bottom-up (negative pitch), clipped at the picture's edge.
    unsigned char grey[] = {30, 40, 99, 10, 20, 99};
    bitmap = FT_Bitmap{};
    bitmap.rows = 2;
    bitmap.width = 2;
    // A negative pitch means the first row in memory is the bottom one. Memory rows are {30, 40}
    // then {10, 20}, so the top row is 10, 20 and the bottom is 30, 40. At x = 11 in a 12-wide
    // picture only the first column fits, so 10 and 30 land there. 20, 40 and the 99 padding bytes
    // are dropped.
    bitmap.pitch = -3;
    bitmap.buffer = grey;
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    std::fill(coverage.begin(), coverage.end(), 0);
    copyGlyphBitmap(bitmap, coverage.data(), 12, 3, 11, 1);
    EXPECT_EQ(at(11, 1), 10);
    EXPECT_EQ(at(11, 2), 30);
    // The column left of the clipped glyph stays zero.
    EXPECT_EQ(at(10, 1), 0);
}

// The constructor fills the map with every preloaded character and draws them onto one square page
// of single coverage bytes. Image positions and sizes are fractions of the side, and image names
// are the given prefix followed by the character.
TEST(FreetypeFontAtlas, PreloadsTheNinetySevenCharactersIntoOneSquarePicture) {
    GlyphMap glyphs;
    FreetypeFontAtlas atlas(kFontFile, 32.0f, glyphs, L"Small");
    ASSERT_EQ(glyphs.size(), 97u);
    EXPECT_EQ(FreetypeFontAtlas::preloadedCharacters().size(), 97u);
    int side = atlas.getAtlasSize();
    // A power of two has one set bit, so side & (side - 1) is zero; 512 & 511 gives 0.
    EXPECT_EQ(side & (side - 1), 0);
    EXPECT_EQ(atlas.numImages, 97);
    EXPECT_EQ(atlas.dataSize, side * side); // one coverage byte a pixel
    ASSERT_NE(atlas.data, nullptr);
    EXPECT_EQ(atlas.images[0].atlasName, L"BebasNeue-Regular");
    EXPECT_EQ(glyphs[L'A'].imageName, L"SmallA");
    EXPECT_GT(glyphs[L'A'].advance, 0.0f);
    EXPECT_GT(glyphs[L'A'].bearingTop, 0.0f);
    // Two characters beyond ASCII that the preloaded set includes.
    EXPECT_TRUE(glyphs.count(0x00C2) && glyphs.count(0x00A3));
    for (int i = 0; i < atlas.numImages; ++i) {
        const AtlasImage& entry = atlas.images[i];
        EXPECT_LE(entry.x + entry.width, 1.0f) << i;
        EXPECT_LE(entry.y + entry.height, 1.0f) << i;
    }
    // takePixels hands the buffer over and leaves data null; the caller then frees it with
    // delete[].
    uint8_t* pixels = atlas.takePixels();
    EXPECT_NE(pixels, nullptr);
    EXPECT_EQ(atlas.data, nullptr);
    delete[] pixels;
}

/// Renders characters on their own, as FreeType draws them, to compare an atlas page against.
class FreetypeReference {
public:
    // FT_Set_Char_Size takes 26.6 fixed point, so the size is multiplied by 64: 32 becomes 2048.
    FreetypeReference(const char* path, float size) {
        EXPECT_EQ(FT_Init_FreeType(&library), 0);
        EXPECT_EQ(FT_New_Face(library, path, 0, &face), 0);
        EXPECT_EQ(FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(size * 64), 0, 0), 0);
    }
    ~FreetypeReference() {
        FT_Done_Face(face);
        FT_Done_FreeType(library);
    }
    // Copying is disabled because the destructor frees the face and library, and a copy would free
    // them twice.
    FreetypeReference(const FreetypeReference&) = delete;
    FreetypeReference& operator=(const FreetypeReference&) = delete;
    /// The character's bitmap; null when the face lacks it.
    const FT_Bitmap* render(wchar_t c) {
        // A char index of 0 means the face has no glyph for the character, so nothing is rendered
        // instead of the face's fallback box.
        if (FT_Get_Char_Index(face, static_cast<FT_ULong>(c)) == 0) return nullptr;
        if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER) != 0) return nullptr;
        // This points into the face's glyph slot, which the next render call overwrites, so each
        // bitmap has to be used before the next call.
        return &face->glyph->bitmap;
    }

private:
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

/// Every byte of a coverage picture is either a byte of the glyph drawn at its cell or zero.
void expectPageHoldsExactlyTheGlyphs(const uint8_t* page, int side, const std::vector<const AtlasImage*>& entries,
                                     FreetypeReference& reference, size_t nameLength) {
    // nameLength is the length of the atlas's name prefix, so name[nameLength] is the entry's
    // character: 4 for "Page", 3 for "Big".
    long expectedTotal = 0;
    for (const AtlasImage* entry : entries) {
        const wchar_t c = entry->name[nameLength];
        const FT_Bitmap* bitmap = reference.render(c);
        ASSERT_NE(bitmap, nullptr) << static_cast<int>(c);
        // Turns the fractional position back into pixels by truncation: x = 0.25 on a 512 side
        // gives column 128.
        const int left = static_cast<int>(entry->x * static_cast<float>(side));
        const int top = static_cast<int>(entry->y * static_cast<float>(side));
        for (int row = 0; row < static_cast<int>(bitmap->rows); ++row) {
            for (int column = 0; column < static_cast<int>(bitmap->width); ++column) {
                const uint8_t expected = glyphCoverage(*bitmap, column, row);
                expectedTotal += expected;
                ASSERT_EQ(page[static_cast<size_t>(top + row) * side + left + column], expected)
                    << "character " << static_cast<int>(c) << " at " << column << "," << row;
            }
        }
    }
    // Coverage bytes are never negative, and every cell byte already matched, so any stray
    // non-zero byte elsewhere makes total larger than expectedTotal.
    long total = 0;
    for (size_t i = 0; i < static_cast<size_t>(side) * side; ++i) total += page[i];
    EXPECT_EQ(total, expectedTotal) << "coverage outside the glyphs' cells";
}

TEST(FreetypeFontAtlas, PagesHoldEachGlyphsCoverageAsFreetypeRendersIt) {
    // The game's 144-pixel font and its small one: the page is the coverage of the glyphs and nothing else.
    for (float size : {144.0f, 32.0f}) {
        GlyphMap glyphs;
        FreetypeFontAtlas atlas(kFontFile, size, glyphs, L"Page");
        const int side = atlas.getAtlasSize();
        ASSERT_EQ(atlas.dataSize, side * side) << size;
        // The same file as kFontFile, given as a narrow path because FT_New_Face takes a char
        // string.
        FreetypeReference reference("/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf", size);
        std::vector<const AtlasImage*> entries;
        for (int i = 0; i < atlas.numImages; ++i) entries.push_back(&atlas.images[i]);
        expectPageHoldsExactlyTheGlyphs(atlas.data, side, entries, reference, 4);
    }

    // Glyphs added later: alone in their block, or at the top-left of a whole new page.
    GlyphMap glyphs;
    FreetypeFontAtlas atlas(kLargeFontFile, 32.0f, glyphs, L"Big");
    const int side = atlas.getAtlasSize();
    FreetypeReference reference("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 32.0f);
    bool sawNewPage = false;
    // The loop stops at the first glyph that opens a new page, or at the end of the range.
    for (wchar_t c = 0x0100; c < 0x3000 && !sawNewPage; ++c) {
        MissingGlyph glyph = atlas.loadMissingGlyph(c, glyphs);
        // A null entry means the face lacks the character.
        if (!glyph.entry) continue;
        const FT_Bitmap* bitmap = reference.render(c);
        ASSERT_NE(bitmap, nullptr);
        sawNewPage = glyph.newTexture;
        if (glyph.newTexture) {
            // A new page is returned whole, side by side pixels, and has to hold only this one
            // glyph.
            expectPageHoldsExactlyTheGlyphs(glyph.pixels.get(), side, {glyph.entry}, reference, 3);
            continue;
        }
        // An added glyph's block has the bitmap in its top-left corner and zeros everywhere else.
        for (int row = 0; row < glyph.height; ++row)
            for (int column = 0; column < glyph.width; ++column)
                ASSERT_EQ(glyph.pixels[static_cast<size_t>(row) * glyph.width + column],
                          column < static_cast<int>(bitmap->width) && row < static_cast<int>(bitmap->rows)
                              ? glyphCoverage(*bitmap, column, row)
                              : 0)
                    << static_cast<int>(c);
    }
    EXPECT_TRUE(sawNewPage);
}

TEST(FreetypeFontAtlas, MissingGlyphsFillThePageThenStartANewOne) {
    // A face with thousands of characters: the game's own font has too few to fill a page.
    GlyphMap glyphs;
    FreetypeFontAtlas atlas(kLargeFontFile, 32.0f, glyphs, L"Small");
    int side = atlas.getAtlasSize();
    // The first extra glyph fits on the existing page, so no new texture is needed; it goes into
    // the map under the prefix plus the character.
    MissingGlyph first = atlas.loadMissingGlyph(L'\u00e9', glyphs);
    ASSERT_NE(first.entry, nullptr);
    EXPECT_FALSE(first.newTexture);
    EXPECT_TRUE(glyphs.count(L'\u00e9'));
    EXPECT_EQ(first.entry->name, L"Small\u00e9");
    // The returned block matches the entry's fractional size converted back to pixels.
    EXPECT_EQ(first.width * first.height,
              static_cast<int>(first.entry->width * side) * static_cast<int>(first.entry->height * side));

    bool sawNewPage = false;
    std::set<std::pair<float, float>> cells;
    for (wchar_t c = 0x0100; c < 0x3000 && !sawNewPage; ++c) {
        MissingGlyph glyph = atlas.loadMissingGlyph(c, glyphs);
        if (!glyph.entry) continue; // the font lacks it
        // The set holds only cells handed out in this loop, so the new page's (0, 0) does not
        // clash with a preloaded glyph's cell.
        EXPECT_TRUE(cells.insert({glyph.entry->x, glyph.entry->y}).second) << "cell used twice";
        EXPECT_LE(glyph.entry->y + glyph.entry->height, 1.0f);
        if (glyph.newTexture) {
            sawNewPage = true;
            EXPECT_EQ(glyph.width, side);
            EXPECT_EQ(glyph.height, side);
            EXPECT_FLOAT_EQ(glyph.entry->x, 0.0f);
            EXPECT_FLOAT_EQ(glyph.entry->y, 0.0f);
        }
    }
    EXPECT_TRUE(sawNewPage);
}

// A character the face lacks yields no entry and no pixels and leaves the glyph map as it was.
TEST(FreetypeFontAtlas, ACharacterTheFontLacksIsSkippedNotDrawnAsABox) {
    GlyphMap glyphs;
    FreetypeFontAtlas atlas(kFontFile, 32.0f, glyphs, L"Small");
    const size_t before = glyphs.size();
    MissingGlyph box = atlas.loadMissingGlyph(L'\u4E2D', glyphs); // no CJK in the game's font
    EXPECT_EQ(box.entry, nullptr);
    EXPECT_EQ(box.pixels, nullptr);
    EXPECT_EQ(glyphs.size(), before);
    EXPECT_EQ(glyphs.count(L'\u4E2D'), 0u);
}

TEST(FreetypeFontAtlas, AnAtlasThatOutlivesTheLibrarysOwnerEndsCleanly) {
    // As a benchmark's static renderer does: the atlas's holder exists before FreeType starts,
    // so at exit the library's owner goes first and the face is done after it.
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, where FreeType has not started
    // The child process exits with 3 if the atlas loaded nothing and with 0 otherwise, so
    // expecting 0 shows both that the glyphs loaded and that exit-time teardown finished without a
    // crash.
    EXPECT_EXIT(
        {
            static std::unique_ptr<FreetypeFontAtlas> holder;
            static GlyphMap glyphs;
            holder = std::make_unique<FreetypeFontAtlas>(kFontFile, 16.0f, glyphs, L"Static");
            std::exit(glyphs.empty() ? 3 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A file that cannot be opened and one FreeType cannot read both leave the map empty, and the
// missing one also refuses later glyph requests.
TEST(FreetypeFontAtlas, UnreadableFilesLeaveTheGlyphMapEmpty) {
    GlyphMap glyphs;
    FreetypeFontAtlas missing(L"/nonexistent/Nothing.otf", 32.0f, glyphs, L"X");
    EXPECT_TRUE(glyphs.empty());
    EXPECT_EQ(missing.loadMissingGlyph(L'A', glyphs).entry, nullptr);

    // A fixed name in the temp folder; the file is removed at the end of the test.
    fs::path text = fs::temp_directory_path() / "rumblor-not-a-font.otf";
    std::ofstream(text) << "this is not a font";
    FreetypeFontAtlas unknown(text.wstring(), 32.0f, glyphs, L"X");
    EXPECT_TRUE(glyphs.empty());
    fs::remove(text);
}

} // namespace
