/*
 * Tests TextLayout::layout against a font in which every glyph has the same metrics, so each
 * expected position can be worked out by hand. Each test lays out a string and checks the
 * placements vector: each glyph's x, y, image name and advance, the line breaks read back through
 * lines(), alignment offsets, and how characters missing from the font go through a
 * MissingGlyphCallback. Every call to layout replaces the placements of the call before, so one
 * TextLayout is reused within a test.
 */
#include <gtest/gtest.h>

#include "drawing/TextLayout.h"

namespace {

// Every glyph is 10 units wide with bearing 0 and stands 8 units above the baseline;
// lines are 20 units apart.
FontEntry makeFont(const std::wstring& characters) {
    FontEntry font;
    // The image name is "F" followed by the character, which the imageName expectations below
    // depend on.
    for (wchar_t c : characters) font.glyphs[c] = Glyph{L"F" + std::wstring(1, c), 9, 0, 10, 8, 20};
    return font;
}

// Counts its calls. While canMake is set it adds a glyph with a 5-unit advance, so a made glyph
// can be told apart from a font glyph by where the next character lands. Otherwise it returns
// end(), which layout treats as a glyph to skip.
class GlyphMaker : public TextLayout::MissingGlyphCallback {
public:
    bool canMake = true;
    int calls = 0;
    GlyphMap::iterator glyphFor(wchar_t c, FontEntry& font, const std::wstring&) override {
        ++calls;
        if (!canMake) return font.glyphs.end();
        // emplace leaves an existing entry alone and returns an iterator to whichever entry holds
        // the key.
        return font.glyphs.emplace(c, Glyph{L"F" + std::wstring(1, c), 5, 0, 5, 8, 20}).first;
    }
};

// The placements as text, one string per line (by y).
std::vector<std::wstring> lines(const TextLayout& layout) {
    // A string is opened whenever y changes, and lastY starts far below any real y, so the first
    // placement always opens one and result.back() is never empty; no placements gives an empty
    // vector.
    std::vector<std::wstring> result;
    float lastY = -1e9f;
    for (const GlyphPlacement& p : layout.placements) {
        if (p.y != lastY) result.emplace_back();
        lastY = p.y;
        result.back() += p.character;
    }
    return result;
}

const std::wstring kLetters = L"abcdefghijklmnopqrstuvwxyz ";

TEST(TextLayout, LineFeedStartsANewLineAtTheLeft) {
    FontEntry font = makeFont(kLetters);
    TextLayout layout;
    layout.layout(L"ab\ncd", font, 400, 2.0f, TextLayout::Left, L"F", nullptr);
    ASSERT_EQ(layout.placements.size(), 4u);
    // The top sits bearingTop above the baseline at 0, so y is -8 even at scale 2.
    EXPECT_FLOAT_EQ(layout.placements[0].y, -8); // bearingTop stays unscaled
    EXPECT_FLOAT_EQ(layout.placements[1].x, 20); // advances scale
    EXPECT_FLOAT_EQ(layout.placements[2].x, 0);
    // Second line: 20 × 2 − 8 = 32.
    EXPECT_FLOAT_EQ(layout.placements[2].y, 40 - 8); // scale × line height lower
    EXPECT_EQ(layout.placements[2].imageName, L"Fc");
    EXPECT_FLOAT_EQ(layout.placements[2].advance, 20);
}

TEST(TextLayout, AlignmentShiftsEachLineWithinMaxWidth) {
    FontEntry font = makeFont(kLetters);
    TextLayout layout;
    layout.layout(L"abcdefghij", font, 400, 1.0f, TextLayout::Centred, L"F", nullptr); // a 100-unit line
    // Centred: (400 − 100) / 2 = 150.
    EXPECT_FLOAT_EQ(layout.placements.front().x, 150);
    layout.layout(L"abc", font, 100, 1.0f, TextLayout::Right, L"F", nullptr);
    // Right: 100 − 3 × 10 = 70.
    EXPECT_FLOAT_EQ(layout.placements.front().x, 70);
    font.glyphs[L'a'].bearingX = 2;
    layout.layout(L"ab", font, 100, 3.0f, TextLayout::Left, L"F", nullptr);
    // bearingX is scaled: 2 × 3 = 6.
    EXPECT_FLOAT_EQ(layout.placements.front().x, 6);
}

TEST(TextLayout, WrapsAtTheLastSpaceOfTheLine) {
    FontEntry font = makeFont(kLetters);
    TextLayout layout;
    // "aaa " takes 40 units and "aaa bbb" would take 70 > 65, so the break falls after the space,
    // which stays at the end of the first line.
    layout.layout(L"aaa bbb ccc", font, 65, 1.0f, TextLayout::Left, L"F", nullptr);
    EXPECT_EQ(lines(layout), (std::vector<std::wstring>{L"aaa ", L"bbb ", L"ccc"}));
    // Placement 4 is the first 'b', at the left of line two.
    EXPECT_FLOAT_EQ(layout.placements[4].x, 0);
    EXPECT_FLOAT_EQ(layout.placements[4].y, 20 - 8);
}

TEST(TextLayout, LongWordBreaksBeforeItsLastFittingCharacter) {
    FontEntry font = makeFont(kLetters);
    TextLayout layout;
    // Three 10-unit glyphs fit in 35, yet each line keeps two, because the break comes before the
    // last character that fits.
    layout.layout(L"abcdefgh", font, 35, 1.0f, TextLayout::Left, L"F", nullptr);
    EXPECT_EQ(lines(layout), (std::vector<std::wstring>{L"ab", L"cd", L"ef", L"gh"}));
}

TEST(TextLayout, GlyphWiderThanTheLineStillEnds) {
    FontEntry font = makeFont(kLetters);
    TextLayout layout;
    // No glyph fits in 5 units; each line still takes one glyph, so layout ends.
    layout.layout(L"abc", font, 5, 1.0f, TextLayout::Left, L"F", nullptr);
    EXPECT_EQ(lines(layout), (std::vector<std::wstring>{L"a", L"b", L"c"}));
}

TEST(TextLayout, MissingGlyphsComeFromTheCallbackOrAreSkipped) {
    FontEntry font = makeFont(kLetters);
    GlyphMaker maker;
    TextLayout layout;
    // é is not in the font, so the maker is asked once and adds it; 'b' then lands at 10 + 5 = 15.
    layout.layout(L"a\u00e9b", font, 400, 1.0f, TextLayout::Left, L"F", &maker);
    ASSERT_EQ(layout.placements.size(), 3u);
    EXPECT_EQ(layout.placements[1].imageName, L"F\u00e9");
    EXPECT_FLOAT_EQ(layout.placements[2].x, 15);
    EXPECT_EQ(maker.calls, 1);

    maker.canMake = false;
    // With canMake off, Ω gets no placement and no advance, so 'b' follows 'a' directly at 10.
    layout.layout(L"a\u03a9b", font, 400, 1.0f, TextLayout::Left, L"F", &maker);
    ASSERT_EQ(layout.placements.size(), 2u);
    EXPECT_FLOAT_EQ(layout.placements[1].x, 10); // no placement, no advance
    // Without a callback the missing glyph is dropped the same way.
    layout.layout(L"a\u03a9b", font, 400, 1.0f, TextLayout::Left, L"F", nullptr);
    EXPECT_EQ(layout.placements.size(), 2u);
}

} // namespace
