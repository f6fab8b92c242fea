// The shader renderer draws the same picture as the immediate one: one scene that uses every
// drawing operation is drawn with each renderer into the shared test window and read back.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "drawing/GLESDrawer.h"
#include "drawing/GLImmediateDrawer.h"
#include "drawing/TextLayout.h"
#include "drawing/TextureAtlas.h"
#include "helper/AppSettings.h"
#include "tests/support/DrawerCapture.h"
#include "tests/support/GLTestWindow.h"

namespace {

// Captures are kWidth × kHeight pixels of three bytes each, as the size check in the first test
// requires, while the scenes themselves are drawn in 1280 × 720 drawing coordinates.
const int kWidth = gltest::kWindowWidth;
const int kHeight = gltest::kWindowHeight;
// Debian's fonts-bebas-neue, which the project installs for its own font.
const wchar_t* const kFontFile = L"/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";
// Largest difference allowed in any channel of any pixel between the two captures.
const int kChannelTolerance = 3;

/// A premultiplied RGBA test picture: colour ramps, a checker and an alpha fade, so that
/// texture coordinates, filtering and blending all show in the pixels.
uint8_t* makePicture(int width, int height) {
    // The buffer is allocated with new[] and handed straight to the drawer; nothing in this file
    // deletes it.
    auto* pixels = new uint8_t[static_cast<size_t>(width) * height * 4];
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = pixels + (static_cast<size_t>(y) * width + x) * 4;
            // Alpha falls from 255 at the left edge as x grows; for width 16, x = 15 gives 255 −
            // 2400 / 16 = 105.
            const int alpha = 255 - (x * 160) / width;
            // Parity of the 2 × 2 block index, so green alternates every two texels in both
            // directions and any sampling offset shows up.
            const bool checker = ((x / 2) + (y / 2)) % 2 == 0;
            // Red ramps from 0 at x = 0 to 255 at x = width − 1; width and height must be above 1
            // or these divisions fail.
            const int r = (x * 255) / (width - 1);
            const int g = checker ? 255 : 40;
            const int b = (y * 255) / (height - 1);
            // Premultiplying keeps every colour channel at or below alpha; red 255 at alpha 105 is
            // stored as 105.
            p[0] = static_cast<uint8_t>(r * alpha / 255);
            p[1] = static_cast<uint8_t>(g * alpha / 255);
            p[2] = static_cast<uint8_t>(b * alpha / 255);
            p[3] = static_cast<uint8_t>(alpha);
        }
    }
    return pixels;
}

/// A soft white band: columns run across the line, rows along it.
uint8_t* makeLinePicture() {
    // A symmetric profile, brightest in the two middle columns; the row index is never used, so
    // all eight rows are alike.
    const uint8_t across[8] = {30, 110, 210, 255, 255, 210, 110, 30};
    auto* pixels = new uint8_t[8 * 8 * 4];
    for (int i = 0; i < 8 * 8; ++i) {
        const uint8_t alpha = across[i % 8];
        // All four channels equal the alpha, which is premultiplied white at that coverage.
        pixels[i * 4] = pixels[i * 4 + 1] = pixels[i * 4 + 2] = pixels[i * 4 + 3] = alpha;
    }
    return pixels;
}

/// Three pictures packed into one 64 × 32 atlas picture.
class TestAtlas : public TextureAtlas {
public:
    // Points the base class at the static table; numImages must match the table's three entries.
    TestAtlas() {
        numImages = 3;
        images = table;
    }

private:
    // Each entry names the image, the atlas picture it lies in, then four positions given as
    // fractions of the 64 × 32 picture, so 16.0f / 64 is texel column 16.
    static inline AtlasImage table[3] = {
        {L"TestAtlasA", L"TestAtlas", 0.0f, 0.0f, 16.0f / 64, 16.0f / 32},
        {L"TestAtlasB", L"TestAtlas", 16.0f / 64, 0.0f, 32.0f / 64, 20.0f / 32},
        {L"TestAtlasC", L"TestAtlas", 0.0f, 20.0f / 32, 40.0f / 64, 12.0f / 32},
    };
};

// Both renderers load exactly these resources in this order, so any difference in their captures
// comes from drawing, not from the pictures.
void loadResources(Drawer& drawer) {
    drawer.loadSingleImage(makePicture(16, 16), 16, 16, L"TestPicture");
    drawer.loadSingleImage(makePicture(20, 12), 20, 12, L"TestOdd"); // padded to 32 × 16
    drawer.loadSingleImage(makeLinePicture(), 8, 8, L"TestLine");
    TestAtlas atlas;
    drawer.loadTextureAtlas(makePicture(64, 32), 64, 32, atlas);
    drawer.loadFont(kFontFile, 40.0f, L"TestFont");
}

// A tint of one in every component, used wherever a draw should keep the picture's own colours.
const ThreeFloats kWhite{1, 1, 1};

/// A crowd of atlas sprites piled on each other, turned, tinted and faded, as creatures are drawn; with pictures
/// of another texture and an unknown name among them.
void addCrowd(SpriteList& sprites) {
    // The fifth name is never loaded, so the crowd also exercises how a missing picture is
    // handled.
    const wchar_t* const pictures[] = {L"TestAtlasA", L"TestAtlasB", L"TestAtlasC", L"TestPicture", L"no such image"};
    for (int i = 0; i < 60; ++i) {
        const float t = static_cast<float>(i);
        // The fmod terms keep the crowd in a small area: x stays within 700 to 853 and y within
        // 160 to 225; for i = 3, 21 mod 17 = 4 gives x = 736 and 15 mod 13 = 2 gives y = 170.
        const TwoFloats at{700 + 9 * std::fmod(t * 7, 17.0f), 160 + 5 * std::fmod(t * 5, 13.0f)};
        const ThreeFloats colour{0.3f + std::fmod(t * 0.37f, 0.7f), 1 - std::fmod(t * 0.21f, 0.8f), 0.5f};
        // Every ninth sprite (i = 8, 17, …) takes index 3 or 4 by parity, so i = 8 uses
        // TestPicture and i = 17 the unknown name; all others cycle through the three atlas
        // pictures.
        const wchar_t* picture = pictures[i % 9 == 8 ? 3 + i % 2 : i % 3];
        // Every fourth sprite uses the overload without rotation.
        // SpritesArePlacedExactlyAsSingleDraws repeats these formulas with single draws, so a
        // change here must be made there too.
        if (i % 4 == 3) {
            sprites.add(picture, at, colour, 0.6f + std::fmod(t * 0.13f, 0.4f));
        } else {
            sprites.add(picture, at, 0.4f * t, {8 + std::fmod(t, 5.0f), 6}, colour, 1.0f - std::fmod(t * 0.07f, 0.5f));
        }
    }
}

/// Every drawing operation once or more. `phase` 1 re-lays out one of the two layouts with
/// new words, as a caller does when its text changes.
void drawScene(Drawer& drawer, TextLayout& fixedLayout, TextLayout& changingLayout, int phase) {
    // An empty name selects the default program, as EmptyShaderNameSelectsTheDefaultProgram
    // checks, so both frames start from it.
    drawer.useShader(L"");
    // The background that the first test checks at (1250, 400): 0.05, 0.08 and 0.15 times 255
    // round to 13, 20 and 38.
    drawer.fillRect({0, 0}, {1280, 720}, {0.05f, 0.08f, 0.15f}, 1.0f);
    drawer.fillGradientRect({20, 600}, {400, 100}, {1, 0.2f, 0.1f}, {0.1f, 0.3f, 1}, 1.0f, 0.4f);
    drawer.fillRect({60, 620}, {300, 40}, {0.2f, 1, 0.3f}, 0.5f);

    drawer.drawImage(L"TestPicture", {40, 40}, {4, 4}, kWhite, 1.0f);
    drawer.drawImage(L"TestPicture", {120, 40}, {2.5f, 1.5f}, {1, 0.5f, 0.25f}, 0.7f);
    drawer.drawRotatedImage(L"TestOdd", {300, 60}, 0.6f, {10, 6}, {3, 3}, kWhite, 1.0f);
    drawer.drawImage(L"TestAtlasB", {400, 40}, {2, 2}, kWhite, 1.0f);
    drawer.drawRotatedImage(L"TestAtlasC", {480, 130}, -1.1f, {20, 6}, {2, 1.5f}, {0.6f, 0.9f, 1}, 0.9f);
    drawer.drawImage(L"TestAtlasA", {560, 40}, {1, 1}, kWhite, 1.0f);
    // Draws only part of the picture, so the two renderers must agree on how sub-image texture
    // coordinates are computed.
    drawer.drawSubImage(L"TestPicture", {40, 160}, {0.25f, 0.25f}, {0.5f, 0.75f}, {6, 6}, kWhite, 1.0f);
    drawer.drawSubImage(L"TestAtlasB", {140, 160}, {0.5f, 0}, {0.5f, 1}, {3, 3}, {1, 1, 0.5f}, 0.8f);
    drawer.drawTiledImage(L"TestPicture", {620, 40}, {200, 100}, {0.1f, 0.2f}, {3, 2}, kWhite, 1.0f);
    // Components above 1, as the bullet's head is drawn: both renderers clamp them.
    drawer.drawImage(L"TestPicture", {860, 40}, {3, 3}, {1.33f, 1.33f, 0.6f}, 1.0f);
    // A fill with components above 1, the untextured counterpart of the clamped tint above.
    drawer.fillRect({1100, 60}, {60, 40}, {1.5f, 0.4f, 1.2f}, 0.8f);

    // The crowd is drawn as one list, which takes the sprite path rather than one call per image.
    SpriteList crowd;
    addCrowd(crowd);
    drawer.drawSprites(crowd);

    // A line with an unknown picture, which must behave the same in both renderers.
    drawer.drawLine(L"no such image", {50, 300}, {400, 360}, {1, 0.3f, 0.3f}, 1.0f);
    drawer.drawLine(L"TestPicture", {60, 400}, {420, 330}, kWhite, 0.8f);
    drawer.drawLine(L"", {500, 300}, {500, 300}, kWhite, 1.0f); // no length: nothing
    std::vector<TwoFloats> points;
    std::vector<float> widths;
    std::vector<ThreeFloats> colours;
    std::vector<float> alphas;
    // Twelve points along a rising sine wave, with one width, colour and alpha for each, so all
    // four vectors passed below have equal length.
    for (int i = 0; i < 12; ++i) {
        const float t = static_cast<float>(i);
        points.push_back({450 + t * 30, 300 + 60 * std::sin(t * 0.7f) + t * 4});
        widths.push_back(3 + t * 1.5f);
        colours.push_back({1 - t / 12, 0.4f + t / 24, t / 12});
        alphas.push_back(1 - t / 20);
    }
    drawer.drawConnectedLines(L"TestLine", points, widths, colours, alphas);

    // Drawn without a caller's layout, unlike the two texts after it.
    drawer.drawText(L"Rumblor! Drawn twice, identical.", L"TestFont", {40, 480}, 800, 0, 1.0f, kWhite, 1.0f);
    // The two non-ASCII characters check that glyphs beyond plain ASCII are laid out and drawn
    // alike by both renderers.
    drawer.drawTextWithLayout(L"Centred, wrapped words at half size, and \x00e9 \x03a9", L"TestFont", fixedLayout,
                              {440, 520}, 300, 1, 0.5f, {1, 0.8f, 0.2f}, 0.9f);
    // Only in the second frame is the changing layout cleared and laid out again with other words;
    // the fixed layout keeps what the first frame laid out and is reused.
    if (phase == 1) {
        changingLayout.clear();
    }
    drawer.drawTextWithLayout(phase == 0 ? L"Old words" : L"New words, longer", L"TestFont", changingLayout, {880, 470},
                              380, 2, 1.0f, {0.5f, 1, 0.9f}, 1.0f);

    // Translate, rotate and scale build up a model-view for the three draws below; they are undone
    // in reverse order so that later draws start from where they began.
    drawer.translate({900, 250});
    drawer.rotate(0.3f, {50, 50});
    drawer.scale({1.5f, 1.5f});
    drawer.drawImage(L"TestPicture", {0, 0}, {3, 3}, kWhite, 1.0f);
    drawer.fillRect({60, 0}, {30, 20}, {1, 0, 1}, 0.6f);
    drawer.drawLine(L"TestLine", {0, 60}, {100, 80}, {0.4f, 1, 0.4f}, 1.0f);
    drawer.scale({1 / 1.5f, 1 / 1.5f});
    drawer.rotate(-0.3f, {50, 50});
    drawer.translate({-900, -250});

    // The checks at (710, 390) expect this fill: 0.9 and 0.2 times 255 round to 230 and 51.
    drawer.setViewport({700, 380}, {300, 200});
    drawer.fillRect({0, 0}, {150, 100}, {0.9f, 0.9f, 0.2f}, 1.0f);
    drawer.drawImage(L"TestPicture", {100, 50}, {8, 8}, kWhite, 1.0f); // reaches past the viewport
    drawer.resetViewport();

    // Everything up to unbindFrameBuffer goes into the frame buffer, which is then drawn at a
    // fifth of its size; the check at (1030, 690) expects its fill, 0.3 and 0.1 times 255 rounding
    // to 77 and 26.
    drawer.bindFrameBuffer();
    drawer.fillRect({0, 0}, {1280, 720}, {0.3f, 0.1f, 0.1f}, 1.0f);
    drawer.drawRotatedImage(L"TestPicture", {200, 100}, 0.4f, {8, 8}, {20, 20}, kWhite, 1.0f);
    drawer.fillGradientRect({700, 400}, {400, 200}, {0, 1, 0}, {0, 0, 1}, 1.0f, 1.0f);
    drawer.unbindFrameBuffer();
    drawer.drawImage(drawer.getFrameBufferImageName(), {1020, 560}, {0.2f, 0.2f}, kWhite, 1.0f);

    // Mode 1 is used for one draw only and set back to 0, so the last draw and the next frame run
    // under mode 0.
    drawer.setBlendMode(1);
    drawer.drawImage(L"TestAtlasB", {1100, 40}, {4, 4}, {0.6f, 0.6f, 1}, 0.8f);
    drawer.setBlendMode(0);
    drawer.drawImage(L"TestPicture", {1150, 120}, {5, 5}, {1, 1, 1}, 0.6f);
}

/// Sets the drawer up for the scenes below: a 1280x720 drawing area in the test window.
void initialiseForScene(Drawer& drawer) {
    // The same drawing-area settings as captureFrameBufferImage, so a change here should go there
    // too.
    AppSettings settings;
    settings.drawingWidth = 1280;
    settings.drawingHeight = 720;
    settings.scaleMode = 1;
    drawer.initialise(kWidth, kHeight, settings);
}

/// Two frames of the scene (the second with changed words), read back after the second.
Capture captureScene(Drawer& drawer) {
    // Resources are loaded once before the two frames; the layouts live across both frames so the
    // second can reuse or relayout them.
    initialiseForScene(drawer);
    loadResources(drawer);
    TextLayout fixedLayout;
    TextLayout changingLayout;
    drawer.beginFrame();
    drawScene(drawer, fixedLayout, changingLayout, 0);
    drawer.endFrame();
    drawer.beginFrame();
    drawScene(drawer, fixedLayout, changingLayout, 1);
    // The capture is taken before endFrame, so it must see everything drawn so far in the frame,
    // batched or not.
    Capture capture(drawer);
    drawer.endFrame();
    return capture;
}

/// The shader renderer leaves its program and vertex array bound; later tests expect neither.
void restoreFixedFunctionState() {
    // Each call undoes one piece of state the shader renderer leaves behind.
    glUseProgram(0);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Writes a binary PPM for looking at a failed comparison; if the file cannot be opened it silently
// writes nothing, because the test has already failed by then.
void writePpm(const std::string& path, const std::vector<uint8_t>& rgbBottomUp) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return;
    }
    std::fprintf(file, "P6\n%d %d\n255\n", kWidth, kHeight);
    // Capture rows run bottom to top while PPM rows run top to bottom, so rows are written from
    // the last to the first.
    for (int row = kHeight - 1; row >= 0; --row) {
        std::fwrite(rgbBottomUp.data() + static_cast<size_t>(row) * kWidth * 3, 1, static_cast<size_t>(kWidth) * 3,
                    file);
    }
    std::fclose(file);
}

// TearDown runs after every test, including ones ended early by a failed ASSERT, so the next test
// never sees a bound program or vertex array.
class GLESDrawerTest : public testing::Test {
protected:
    void TearDown() override { restoreFixedFunctionState(); }
};

TEST_F(GLESDrawerTest, DrawsTheSamePictureAsTheImmediateRenderer) {
    // The shader renderer needs a context that supports it; without one, the comparison means
    // nothing.
    ASSERT_TRUE(GLESDrawer::isSupported());
    GLImmediateDrawer immediateDrawer{gltest::immediateLine()};
    const Capture immediate = captureScene(immediateDrawer);
    // The immediate capture comes first, and state is reset before the shader renderer sets up its
    // own.
    restoreFixedFunctionState();
    GLESDrawer shaderDrawer{gltest::shaderLine()};
    const Capture shader = captureScene(shaderDrawer);
    ASSERT_EQ(immediate.bytes.size(), static_cast<size_t>(kWidth) * kHeight * 3);
    ASSERT_EQ(shader.bytes.size(), immediate.bytes.size());

    // The scene really is drawn: background, viewport fill, text and the frame buffer's image show.
    EXPECT_TRUE(immediate.near(1250, 400, {13, 20, 38}, 2));
    EXPECT_TRUE(immediate.near(710, 390, {230, 230, 51}, 3));
    // Text must light more than 500 pixels in the band where the first line of text is drawn.
    EXPECT_GT(immediate.litPixels(40, 440, 480, 490), 500);
    EXPECT_TRUE(immediate.near(1030, 690, {77, 26, 26}, 3));

    // For each pixel the largest difference over its three channels is found; pixels beyond the
    // tolerance are counted, and the worst one is remembered for the message.
    int worst = 0;
    int differing = 0;
    int worstX = 0, worstY = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t* a = immediate.at(x, y);
            const uint8_t* b = shader.at(x, y);
            int pixelWorst = 0;
            for (int c = 0; c < 3; ++c) {
                pixelWorst = std::max(pixelWorst, std::abs(a[c] - b[c]));
            }
            if (pixelWorst > kChannelTolerance) {
                ++differing;
            }
            if (pixelWorst > worst) {
                worst = pixelWorst;
                worstX = x;
                worstY = y;
            }
        }
    }
    // Both captures are written to the test's temporary folder only on failure, so the difference
    // can be looked at.
    if (differing > 0) {
        const std::string folder = testing::TempDir();
        writePpm(folder + "scene-immediate.ppm", immediate.bytes);
        writePpm(folder + "scene-shader.ppm", shader.bytes);
        ADD_FAILURE() << differing << " pixels differ by more than " << kChannelTolerance << "; worst " << worst
                      << " at (" << worstX << ", " << worstY << "); captures written to " << folder;
    }
}

TEST_F(GLESDrawerTest, ForgetsTextsNotDrawnForLong) {
    AppSettings settings;
    GLESDrawer drawer{gltest::shaderLine()};
    drawer.initialise(kWidth, kHeight, settings);
    drawer.loadFont(kFontFile, 24.0f, L"TestFont");
    // One frame that draws the text through the given layout, or draws nothing for nullptr.
    auto frame = [&drawer](TextLayout* drawn) {
        drawer.beginFrame();
        if (drawn != nullptr) {
            drawer.drawTextWithLayout(L"Killed by Player2", L"TestFont", *drawn, {10, 40}, 240, 1, 1.0f, kWhite, 1);
        }
        drawer.endFrame();
    };

    TextLayout kept;
    TextLayout forgotten;
    // Both texts have the same words; the cache tells them apart by their layout objects, so each
    // is checked separately.
    frame(&kept);
    frame(&forgotten);
    EXPECT_TRUE(drawer.isTextCached(kept));
    EXPECT_TRUE(drawer.isTextCached(forgotten));
    // The kept text is drawn again at i = 1000, so at the final check it was last drawn 800 frames
    // earlier.
    for (int i = 0; i < 1799; ++i) {
        frame(i == 1000 ? &kept : nullptr);
    }
    // After this loop, the forgotten text has gone 1799 frames without being drawn and must still
    // be cached.
    EXPECT_TRUE(drawer.isTextCached(forgotten)) << "gone before 1800 frames without drawing";
    frame(nullptr);
    frame(nullptr);
    // Two more empty frames make 1801 without drawing, so the drawer's limit lies at 1800 or 1801
    // frames.
    EXPECT_FALSE(drawer.isTextCached(forgotten)) << "still cached after 1801 frames without drawing";
    EXPECT_TRUE(drawer.isTextCached(kept)) << "drawing a text renews it";
    // Forgetting only drops the drawer's cached copy; the caller's layout keeps its laid-out
    // content.
    EXPECT_FALSE(forgotten.empty()) << "the caller's layout itself stays laid out";
}

TEST_F(GLESDrawerTest, EmptyShaderNameSelectsTheDefaultProgram) {
    AppSettings settings;
    GLESDrawer drawer{gltest::shaderLine()};
    drawer.initialise(kWidth, kHeight, settings);
    GLint defaultProgram = 0;
    // After initialise, a non-zero program must already be current; that id is remembered as the
    // default.
    glGetIntegerv(GL_CURRENT_PROGRAM, &defaultProgram);
    EXPECT_NE(defaultProgram, 0);

    // A minimal vertex and fragment program loaded under the name Tint, only so that another
    // program can be made current.
    drawer.loadShader(
        L"#version 120\nattribute vec4 avlVertexPosition;\nvoid main() { gl_Position = avlVertexPosition; }\n",
        L"#version 120\nuniform float tint;\nvoid main() { gl_FragColor = vec4(tint); }\n", L"Tint");
    drawer.useShader(L"Tint");
    GLint tintProgram = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &tintProgram);
    EXPECT_NE(tintProgram, defaultProgram);

    // The empty name must bring back the very same program id, not a new one.
    drawer.useShader(L"");
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    EXPECT_EQ(program, defaultProgram);
}

// Consecutive draws from one texture go to OpenGL as one call; a change of texture, a fill,
// a viewport or the frame's end sends what was collected, and the later draw stays on top.
TEST_F(GLESDrawerTest, BatchesDrawsOfOneTextureAndKeepsTheirOrder) {
    AppSettings settings;
    GLESDrawer drawer{gltest::shaderLine()};
    gltest::initialiseLikeTheGame(drawer, settings);
    loadResources(drawer);
    // Captureless lambdas convert to the function pointer; calls is the expected rise in
    // drawCallCount over one frame.
    struct Case {
        const char* what;
        void (*draw)(Drawer&);
        unsigned long calls;
    };
    // The expected counts: sprites of one atlas go out as one call, each texture change sends one,
    // the two fills between pictures count as one call, a viewport change splits the pictures into
    // two, and lines and text give one call each.
    const Case cases[] = {
        {"two hundred atlas sprites",
         [](Drawer& d) {
             for (int i = 0; i < 200; ++i) {
                 d.drawRotatedImage(i % 2 ? L"TestAtlasA" : L"TestAtlasB", {float(i * 5), 100}, 0.1f * i, {4, 4},
                                    {1, 1}, kWhite, 0.5f);
             }
         },
         1},
        {"a list of two hundred atlas sprites",
         [](Drawer& d) {
             SpriteList sprites;
             for (int i = 0; i < 200; ++i) {
                 sprites.add(i % 2 ? L"TestAtlasA" : L"TestAtlasB", {float(i * 5), 100}, 0.1f * i, {4, 4}, kWhite,
                             0.5f);
             }
             d.drawSprites(sprites);
         },
         1},
        {"a list whose pictures change texture keeps its order",
         [](Drawer& d) {
             SpriteList sprites;
             sprites.add(L"TestAtlasA", {0, 0}, kWhite, 1);
             sprites.add(L"TestPicture", {0, 0}, kWhite, 1);
             sprites.add(L"TestAtlasB", {0, 0}, kWhite, 1);
             d.drawSprites(sprites);
         },
         3},
        {"texture, fill, texture",
         [](Drawer& d) {
             d.drawImage(L"TestPicture", {0, 0}, {1, 1}, kWhite, 1);
             d.fillRect({0, 0}, {5, 5}, kWhite, 1);
             d.fillGradientRect({0, 0}, {5, 5}, kWhite, kWhite, 1, 1);
             d.drawImage(L"TestPicture", {0, 0}, {1, 1}, kWhite, 1);
         },
         3},
        {"a viewport in between",
         [](Drawer& d) {
             d.drawImage(L"TestPicture", {0, 0}, {1, 1}, kWhite, 1);
             d.setViewport({0, 0}, {100, 100});
             d.drawImage(L"TestPicture", {0, 0}, {1, 1}, kWhite, 1);
             d.resetViewport();
         },
         2},
        {"lines and text of one atlas each",
         [](Drawer& d) {
             d.drawLine(L"TestLine", {0, 0}, {50, 50}, kWhite, 1);
             d.drawLine(L"TestLine", {0, 50}, {50, 0}, kWhite, 1);
             d.drawText(L"AAAA", L"TestFont", {0, 0}, 400, 0, 1.0f, kWhite, 1);
         },
         2},
    };
    // Each case runs in a frame of its own, and the count includes what endFrame sends.
    for (const Case& c : cases) {
        drawer.beginFrame();
        const unsigned long before = drawer.drawCallCount();
        c.draw(drawer);
        drawer.endFrame();
        EXPECT_EQ(drawer.drawCallCount() - before, c.calls) << c.what;
    }

    // Red, then green over it from another texture, then blue from the first texture again:
    // blue ends on top, and the capture sees the quads drawn so far without an endFrame.
    drawer.loadSingleImage(new uint8_t[4]{255, 255, 255, 255}, 1, 1, L"WhiteA");
    drawer.loadSingleImage(new uint8_t[4]{255, 255, 255, 255}, 1, 1, L"WhiteB");
    drawer.beginFrame();
    // The 50-pixel quads overlap: (105, 105) lies only in red, (115, 115) in red and green, and
    // (140, 140) in all three, where blue, drawn last, must be on top although its texture came
    // before green's.
    drawer.drawImage(L"WhiteA", {100, 100}, {50, 50}, {1, 0, 0}, 1);
    drawer.drawImage(L"WhiteB", {110, 110}, {50, 50}, {0, 1, 0}, 1);
    drawer.drawImage(L"WhiteA", {120, 120}, {50, 50}, {0, 0, 1}, 1);
    // The expected colour at (210, 110) is the clamped 2.0, −1.0 and 0.5: 255, 0 and 0.5 × 255
    // rounded to 128.
    drawer.fillRect({200, 100}, {20, 20}, {2.0f, -1.0f, 0.5f}, 1); // components clamped to 0..1
    const Capture capture(drawer);
    drawer.endFrame();
    EXPECT_TRUE(capture.near(105, 105, {255, 0, 0}, 2));
    EXPECT_TRUE(capture.near(115, 115, {0, 255, 0}, 2));
    EXPECT_TRUE(capture.near(140, 140, {0, 0, 255}, 2));
    EXPECT_TRUE(capture.near(210, 110, {255, 0, 128}, 2));
}

// A sprite goes out as the same vertices as the single draw it stands for, under any model-view.
TEST_F(GLESDrawerTest, SpritesArePlacedExactlyAsSingleDraws) {
    AppSettings settings;
    GLESDrawer drawer{gltest::shaderLine()};
    gltest::initialiseLikeTheGame(drawer, settings);
    loadResources(drawer);
    // Records the vertices of each batch under a translate and a rotation, so that sprites and
    // single draws must both apply a model-view that is not the identity; recordBatches(nullptr)
    // stops recording.
    const auto verticesOf = [&drawer](void (*draw)(Drawer&)) {
        std::vector<GLESDrawer::RecordedBatch> batches;
        drawer.beginFrame();
        drawer.translate({30, 40});
        drawer.rotate(0.25f, {600, 300});
        drawer.recordBatches(&batches);
        draw(drawer);
        drawer.endFrame();
        drawer.recordBatches(nullptr);
        std::vector<GLESVertex> vertices;
        for (const auto& batch : batches) vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
        return vertices;
    };
    // Single draws that repeat addCrowd's names, positions, colours and alphas; the name rule
    // matches: for i % 9 == 8, odd i takes the unknown name and even i TestPicture.
    const std::vector<GLESVertex> single = verticesOf([](Drawer& d) {
        for (int i = 0; i < 60; ++i) {
            const std::wstring name = i % 9 == 8 ? (i % 2 ? L"no such image" : L"TestPicture")
                                                 : std::wstring(L"TestAtlas") + wchar_t(L'A' + i % 3);
            const float t = static_cast<float>(i);
            const TwoFloats at{700 + 9 * std::fmod(t * 7, 17.0f), 160 + 5 * std::fmod(t * 5, 13.0f)};
            const ThreeFloats colour{0.3f + std::fmod(t * 0.37f, 0.7f), 1 - std::fmod(t * 0.21f, 0.8f), 0.5f};
            if (i % 4 == 3) {
                d.drawImage(name, at, {1, 1}, colour, 0.6f + std::fmod(t * 0.13f, 0.4f));
            } else {
                d.drawRotatedImage(name, at, 0.4f * t, {8 + std::fmod(t, 5.0f), 6}, {1, 1}, colour,
                                   1.0f - std::fmod(t * 0.07f, 0.5f));
            }
        }
    });
    const std::vector<GLESVertex> listed = verticesOf([](Drawer& d) {
        SpriteList sprites;
        addCrowd(sprites);
        d.drawSprites(sprites);
    });
    ASSERT_EQ(listed.size(), single.size());
    // Makes sure plenty of vertices were compared, so the test cannot pass with two nearly empty
    // lists.
    ASSERT_GT(listed.size(), 200u);
    for (size_t i = 0; i < listed.size(); ++i) {
        const GLESVertex& a = listed[i];
        const GLESVertex& b = single[i];
        const float got[] = {a.x, a.y, a.s, a.t, a.r, a.g, a.b, a.a};
        const float want[] = {b.x, b.y, b.s, b.t, b.r, b.g, b.b, b.a};
        // The comparison is exact, not within a tolerance, so the sprite path must compute each
        // vertex with the same arithmetic as the single draw.
        for (int k = 0; k < 8; ++k) ASSERT_EQ(got[k], want[k]) << "vertex " << i << ", component " << k;
    }
}

// A program of the application's own reads "avlColour" per draw, as before batching.
TEST_F(GLESDrawerTest, AnotherProgramStillGetsEachDrawsColour) {
    AppSettings settings;
    GLESDrawer drawer{gltest::shaderLine()};
    gltest::initialiseLikeTheGame(drawer, settings);
    // The fragment program writes avlColour with red and blue swapped, so a red fill shows blue
    // and a blue one red.
    drawer.loadShader(
        L"#version 120\nattribute vec4 avlVertexPosition;\nuniform mat4 avlProjectionMatrix;\n"
        L"uniform mat4 avlModelviewMatrix;\n"
        L"void main() { gl_Position = (avlModelviewMatrix * avlVertexPosition) * avlProjectionMatrix; }\n",
        L"#version 120\nuniform vec4 avlColour;\nvoid main() { gl_FragColor = avlColour.bgra; }\n", L"Swap");
    drawer.beginFrame();
    drawer.useShader(L"Swap");
    drawer.fillRect({10, 10}, {20, 20}, {1, 0, 0}, 1);
    drawer.fillRect({40, 10}, {20, 20}, {0, 1, 0}, 1);
    // The blue fill is moved 100 pixels right, so the red expected at (120, 20) also shows that
    // the translate reached this program.
    drawer.translate({100, 0});
    drawer.fillRect({10, 10}, {20, 20}, {0, 0, 1}, 1);
    drawer.translate({-100, 0});
    // The default program is restored before the capture, as the frame would continue with it.
    drawer.useShader(L"");
    const Capture capture(drawer);
    drawer.endFrame();
    EXPECT_TRUE(capture.near(20, 20, {0, 0, 255}, 2));
    EXPECT_TRUE(capture.near(50, 20, {0, 255, 0}, 2));
    EXPECT_TRUE(capture.near(120, 20, {255, 0, 0}, 2));
}

} // namespace

namespace {
/// A 128 × 128 grey picture (all four channels equal, as glyph pages are); with `colourCorner` its last pixel is
/// coloured, which makes the drawer keep the whole picture as RGBA.
uint8_t* makeGreyPicture(bool colourCorner) {
    const int side = 128;
    auto* pixels = new uint8_t[side * side * 4];
    for (int i = 0; i < side * side; ++i) {
        const int x = i % side;
        const int y = i / side;
        // Values step by 4 from 0 to 252, plus 3 on alternate 16 × 16 blocks; x = 16, y = 0 gives
        // (112 mod 64) × 4 + 3 = 195.
        const auto grey = static_cast<uint8_t>(((x * 7 + y * 3) % 64) * 4 + (x / 16 + y / 16) % 2 * 3);
        pixels[i * 4] = pixels[i * 4 + 1] = pixels[i * 4 + 2] = pixels[i * 4 + 3] = grey;
    }
    // Only red and green of the last pixel change, so its four channels differ and the picture
    // stops being grey.
    if (colourCorner) {
        pixels[side * side * 4 - 4] = 255;
        pixels[side * side * 4 - 3] = 0;
    }
    return pixels;
}

/// Draws parts of each grey picture away from the coloured corner, scaled and tinted, side by side, and reads it back.
Capture captureGreyPictures(Drawer& drawer) {
    initialiseForScene(drawer);
    drawer.loadSingleImage(makeGreyPicture(false), 128, 128, L"GreyCompact");
    drawer.loadSingleImage(makeGreyPicture(true), 128, 128, L"GreyRgba");
    drawer.beginFrame();
    drawer.fillRect({0, 0}, {1280, 720}, {0.1f, 0.3f, 0.2f}, 1.0f);
    for (int i = 0; i < 2; ++i) {
        const std::wstring name = i == 0 ? L"GreyCompact" : L"GreyRgba";
        // The second picture is drawn 600 pixels to the right of the first, with the same draws.
        const float left = static_cast<float>(i) * 600.0f;
        // No texture coordinate in either draw reaches 1, so the coloured corner never shows and
        // both halves should be alike.
        drawer.drawSubImage(name, {left + 20, 20}, {0, 0}, {0.5f, 0.5f}, {3.3f, 2.7f}, {1, 0.6f, 0.3f}, 0.9f);
        drawer.drawSubImage(name, {left + 100, 300}, {0.1f, 0.2f}, {0.6f, 0.5f}, {1.9f, 2.3f}, {0.5f, 1, 1}, 0.8f);
    }
    Capture capture(drawer);
    drawer.endFrame();
    return capture;
}
} // namespace

TEST_F(GLESDrawerTest, GreyPicturesKeptCompactDrawTheSamePixelsAsInRgba) {
    // Grey pictures are stored one byte a texel; the same picture stored in RGBA must look exactly alike.
    GLImmediateDrawer immediateDrawer{gltest::immediateLine()};
    const Capture immediate = captureGreyPictures(immediateDrawer);
    restoreFixedFunctionState();
    GLESDrawer shaderDrawer{gltest::shaderLine()};
    const Capture shader = captureGreyPictures(shaderDrawer);
    for (const Capture* capture : {&immediate, &shader}) {
        // Guards against both halves being empty, which would make them trivially equal.
        EXPECT_GT(capture->litPixels(20, 20, 240, 200), 2000);
        int differing = 0;
        // The comparison is exact: the compact and the RGBA picture must give the very same pixels
        // in each renderer.
        for (int y = 0; y < 700; ++y) {
            for (int x = 0; x < 560; ++x) {
                const uint8_t* a = capture->at(x, y);
                const uint8_t* b = capture->at(x + 600, y);
                if (a[0] != b[0] || a[1] != b[1] || a[2] != b[2]) ++differing;
            }
        }
        EXPECT_EQ(differing, 0) << (capture == &immediate ? "immediate" : "shader") << " renderer";
    }
}

namespace {
/// Draws the frame buffer's image over grey before anything went into it, then after a one-pixel
/// column went in, and reads both back.
std::pair<Capture, Capture> captureFrameBufferImage(Drawer& drawer) {
    AppSettings settings;
    settings.drawingWidth = 1280;
    settings.drawingHeight = 720;
    settings.scaleMode = 1;
    drawer.initialise(kWidth, kHeight, settings);
    drawer.beginFrame();
    // The grey that every sampled pixel must keep, since 0.4 × 255 rounds to 102.
    drawer.fillRect({0, 0}, {1280, 720}, {0.4f, 0.4f, 0.4f}, 1.0f);
    drawer.drawImage(drawer.getFrameBufferImageName(), {0, 0}, {1, 1}, kWhite, 1.0f);
    Capture before(drawer);
    drawer.endFrame();

    // The frame buffer is bound before beginFrame here, and only a one-pixel red column at x = 301
    // goes into it.
    drawer.bindFrameBuffer();
    drawer.beginFrame();
    drawer.fillRect({301, 0}, {1, 720}, {1, 0, 0}, 1.0f);
    drawer.unbindFrameBuffer();
    drawer.beginFrame();
    drawer.drawImage(drawer.getFrameBufferImageName(), {0, 0}, {1, 1}, kWhite, 1.0f);
    Capture after(drawer);
    drawer.endFrame();
    return {std::move(before), std::move(after)};
}
} // namespace

TEST_F(GLESDrawerTest, TheFrameBufferImageShowsNothingUntilDrawnIntoThenEveryPixel) {
    GLImmediateDrawer immediateDrawer{gltest::immediateLine()};
    const auto immediate = captureFrameBufferImage(immediateDrawer);
    restoreFixedFunctionState();
    GLESDrawer shaderDrawer{gltest::shaderLine()};
    const auto shader = captureFrameBufferImage(shaderDrawer);
    for (const auto* captures : {&immediate, &shader}) {
        const char* renderer = captures == &immediate ? "immediate" : "shader";
        const Capture& before = captures->first;
        int notGrey = 0;
        // Every third pixel in each direction is checked against the grey.
        for (int y = 0; y < kHeight; y += 3)
            for (int x = 0; x < kWidth; x += 3)
                if (!before.near(x, y, {102, 102, 102}, 1)) ++notGrey;
        EXPECT_EQ(notGrey, 0) << renderer;
        // The frame buffer keeps the drawing area's resolution: the column is one pixel wide.
        const Capture& after = captures->second;
        EXPECT_TRUE(after.near(301, 360, {255, 0, 0})) << renderer;
        EXPECT_TRUE(after.near(299, 360, {0, 0, 0})) << renderer;
        EXPECT_TRUE(after.near(303, 360, {0, 0, 0})) << renderer;
    }
}
