/*
 * Tests SDL2_0ImageLoader on PNG bytes built by TinyPng and on files written to the temp
 * directory. Results must come back as tightly packed RGBA rows, top row first, with colour
 * premultiplied by alpha and 24-bit, palette and grey input widened to four bytes. The
 * ImageLoaderTest fixture installs a DebugLog listener in SetUp that keeps only each entry's first
 * line in logged, and removes it in TearDown; count and the exact log sequences check which
 * messages the loader wrote. Owned releases each returned pixel buffer with delete[].
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "helper/DebugLog.h"
#include "tests/support/TinyPng.h"

namespace {

// Cleared in SetUp and by tests that load more than once, so each check sees only its own load.
std::vector<std::wstring> logged;

/// Collects the log's messages (without the source line) while a test runs.
class ImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        logged.clear();
        // Only the text before the first newline is kept, so the tests can compare whole messages
        // exactly.
        DebugLog::instance().setListener(
            [](const std::wstring& entry) { logged.push_back(entry.substr(0, entry.find(L'\n'))); });
    }
    void TearDown() override { DebugLog::instance().setListener(nullptr); }

    static int count(const std::wstring& message) {
        int n = 0;
        for (const std::wstring& m : logged) n += m == message;
        return n;
    }
    static bool loggedStartingWith(const std::wstring& prefix) {
        for (const std::wstring& m : logged)
            if (m.rfind(prefix, 0) == 0) return true;
        return false;
    }

    ImageData load(const std::vector<uint8_t>& png) {
        return loader.loadImageFromMemory(png.data(), static_cast<int>(png.size()));
    }
    std::vector<uint8_t> pixels(const ImageData& image) {
        // Copies width * height * 4 bytes, so it relies on the loader returning rows with no
        // padding.
        return {image.pixels, image.pixels + static_cast<size_t>(image.width) * image.height * 4};
    }

    SDL2_0ImageLoader loader;
};

// Frees the pixel buffer with delete[] when a test leaves scope, including after a failed ASSERT.
struct Owned {
    explicit Owned(ImageData d) : image(d) {}
    ~Owned() { delete[] image.pixels; }
    ImageData image;
};

// Exact log texts; the tests compare against these whole, so a change in wording must be made here
// too.
const std::wstring loadingFromMemory = L"SDL2.0ImageLoader: Loading image from memory.";
const std::wstring failedFromMemory = L"SDL2.0ImageLoader: Could not load image from memory.";
const std::wstring loadedFromMemory = L"SDL2.0ImageLoader: Image loaded from memory.";
const std::wstring eightBitConverted = L"SDL2.0ImageLoader: Image 8bit.  Converting it to 32bit RGBA.";
const std::wstring twentyFourBit = L"SDL2.0ImageLoader: Image 24bit.  Assuming 24bit RGB format.";

} // namespace

// Premultiplying turns the half-transparent orange (255, 128, 0, alpha 128) into 128, 64, 0, and
// the fully transparent pixel into all zeros.
TEST_F(ImageLoaderTest, PremultipliesRgbaRowsTopFirst) {
    // Row 0: transparent, opaque; row 1: half-transparent orange, opaque white.
    Owned result(load(
        TinyPng::encode(2, 2, TinyPng::Rgba, {10, 20, 30, 0, 12, 34, 56, 255, 255, 128, 0, 128, 255, 255, 255, 255})));
    ASSERT_NE(result.image.pixels, nullptr);
    EXPECT_EQ(result.image.width, 2);
    EXPECT_EQ(result.image.height, 2);
    EXPECT_EQ(pixels(result.image),
              (std::vector<uint8_t>{0, 0, 0, 0, 12, 34, 56, 255, 128, 64, 0, 128, 255, 255, 255, 255}));
    EXPECT_EQ(logged, (std::vector<std::wstring>{loadingFromMemory, loadedFromMemory}));
}

TEST_F(ImageLoaderTest, TwentyFourBitPicturesBecomeOpaqueRgbaDespitePaddedRows) {
    // Three pixels of three bytes: each row of the surface is padded to twelve bytes.
    Owned result(
        load(TinyPng::encode(3, 2, TinyPng::Rgb, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})));
    ASSERT_NE(result.image.pixels, nullptr);
    EXPECT_EQ(pixels(result.image), (std::vector<uint8_t>{1,  2,  3,  255, 4,  5,  6,  255, 7,  8,  9,  255,
                                                          10, 11, 12, 255, 13, 14, 15, 255, 16, 17, 18, 255}));
    // The 24-bit notice is logged once per picture, not once per row.
    EXPECT_EQ(count(twentyFourBit), 1);
    EXPECT_EQ(count(loadedFromMemory), 1);
}

TEST_F(ImageLoaderTest, IndexedColourAndGreyPicturesBecomePremultipliedRgba) {
    // Three RGB palette entries: red, blue, and 40, 200, 100.
    const std::vector<uint8_t> palette = {255, 0, 0, 0, 0, 255, 40, 200, 100};
    struct Case {
        const char* what;
        std::vector<uint8_t> png;
        std::vector<uint8_t> rgba;
        bool eightBitSurface; ///< SDL_image hands it over at 8 bits a pixel (palette or grey ramp)
    };
    // Partial alpha, such as palette alpha 128 or a grey-alpha pixel, yields a surface that is not
    // 8-bit, so no conversion message is expected: grey 200 at alpha 128 becomes 100.
    const Case cases[] = {
        {"palette",
         TinyPng::encode(3, 1, TinyPng::Palette, {0, 1, 2}, palette),
         {255, 0, 0, 255, 0, 0, 255, 255, 40, 200, 100, 255},
         true},
        {"4-bit palette, padded row",
         TinyPng::encode(3, 2, TinyPng::Palette, {2, 1, 0, 0, 0, 1}, palette, 4),
         {40, 200, 100, 255, 0, 0, 255, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255},
         true},
        {"palette, one entry transparent",
         TinyPng::encode(3, 1, TinyPng::Palette, {0, 1, 2}, palette, 8, {255, 0}),
         {255, 0, 0, 255, 0, 0, 0, 0, 40, 200, 100, 255},
         true},
        {"palette with partial alpha",
         TinyPng::encode(2, 1, TinyPng::Palette, {0, 2}, palette, 8, {128, 255, 0}),
         {128, 0, 0, 128, 0, 0, 0, 0},
         false},
        {"grey",
         TinyPng::encode(3, 1, TinyPng::Grey, {0, 128, 255}),
         {0, 0, 0, 255, 128, 128, 128, 255, 255, 255, 255, 255},
         true},
        {"1-bit grey",
         TinyPng::encode(3, 1, TinyPng::Grey, {1, 0, 1}, {}, 1),
         {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255},
         true},
        {"grey with alpha",
         TinyPng::encode(2, 1, TinyPng::GreyAlpha, {200, 128, 90, 255}),
         {100, 100, 100, 128, 90, 90, 90, 255},
         false},
    };
    for (const Case& c : cases) {
        logged.clear();
        Owned result(load(c.png));
        ASSERT_NE(result.image.pixels, nullptr) << c.what << ": " << ::testing::PrintToString(logged);
        EXPECT_EQ(static_cast<size_t>(result.image.width) * result.image.height * 4, c.rgba.size()) << c.what;
        EXPECT_EQ(pixels(result.image), c.rgba) << c.what;
        std::vector<std::wstring> expected = {loadingFromMemory, loadedFromMemory};
        // The conversion message comes between the loading and loaded messages.
        if (c.eightBitSurface) expected.insert(expected.begin() + 1, eightBitConverted);
        EXPECT_EQ(logged, expected) << c.what;
    }
}

TEST_F(ImageLoaderTest, RefusesBytesThatAreNoPicture) {
    // No bytes at all, passed as a null pointer, and eight bytes that are not a picture signature.
    const std::vector<std::vector<uint8_t>> cases = {{}, {1, 2, 3, 4, 5, 6, 7, 8}};
    for (const auto& bytes : cases) {
        logged.clear();
        ImageData result =
            loader.loadImageFromMemory(bytes.empty() ? nullptr : bytes.data(), static_cast<int>(bytes.size()));
        EXPECT_EQ(result.pixels, nullptr);
        EXPECT_EQ(result.width, 0);
        // Only the first and last entries are checked, so other entries may appear in between.
        ASSERT_GE(logged.size(), 2u);
        EXPECT_EQ(logged.front(), loadingFromMemory);
        EXPECT_EQ(logged.back(), failedFromMemory);
    }
}

TEST_F(ImageLoaderTest, HugeOrCutShortPicturesAreRefusedBeforeDecoding) {
    // Writes the width into bytes 16 to 19 and the height into bytes 20 to 23, most significant
    // byte first, which is where the PNG IHDR chunk holds them.
    auto withSides = [](std::vector<uint8_t> png, uint32_t width, uint32_t height) {
        for (int i = 0; i < 4; ++i) {
            png[16 + i] = uint8_t(width >> (24 - 8 * i));
            png[20 + i] = uint8_t(height >> (24 - 8 * i));
        }
        return png;
    };
    const std::vector<uint8_t> small = TinyPng::encode(64, 64, TinyPng::Rgba, std::vector<uint8_t>(64 * 64 * 4, 9));
    struct Case {
        std::vector<uint8_t> bytes;
        const wchar_t* reason;
    };
    // 50000 and 8193 exceed the 8192 limit on a side; 8000 x 8000 is within the limit but its data
    // holds only 64 x 64 pixels, so it is cut short.
    const Case cases[] = {
        {withSides(small, 50000, 50000), L"the picture is 50000x50000, more than 8192 on a side"},
        {withSides(small, 8193, 1), L"the picture is 8193x1, more than 8192 on a side"},
        // 87 bytes of a 2000 x 2000 picture: decoding would read far past the end.
        {std::vector<uint8_t>(small.begin(), small.begin() + 87), L""},
        {withSides(small, 8000, 8000), L"the PNG data is cut short or damaged"},
    };
    for (Case c : cases) {
        // An empty reason marks the truncated case, which gets its sides of 2000 and its reason
        // here.
        if (!*c.reason) {
            c.bytes = withSides(c.bytes, 2000, 2000);
            c.reason = L"the PNG data is cut short or damaged";
        }
        logged.clear();
        ImageData result = load(c.bytes);
        EXPECT_EQ(result.pixels, nullptr);
        EXPECT_EQ(count(std::wstring(L"SDL2.0ImageLoader: Refused before decoding: ") + c.reason), 1)
            << ::testing::PrintToString(logged);
    }
    // The unaltered picture still loads, so the refusals come from the sizes and the truncation
    // alone.
    Owned whole(load(small));
    EXPECT_EQ(whole.image.width, 64) << "a whole picture still loads";
}

TEST_F(ImageLoaderTest, WarnsOnceAboutPicturesWiderThan1024ButLoadsThem) {
    Owned result(load(TinyPng::encode(2048, 16, TinyPng::Rgba, std::vector<uint8_t>(2048 * 16 * 4, 255))));
    ASSERT_NE(result.image.pixels, nullptr);
    EXPECT_EQ(result.image.width, 2048);
    EXPECT_EQ(count(L"SDL2.0ImageLoader: Warning: image dimensions greater than 1024 (2048x16)"), 1);
    // The two usual messages plus the warning, with the warning written only once.
    EXPECT_EQ(logged.size(), 3u);
}

TEST_F(ImageLoaderTest, LoadsFilesWithTheFileMessages) {
    const std::string path = ::testing::TempDir() + "rumblor-loader-wide.png";
    const std::vector<uint8_t> png = TinyPng::encode(1100, 1, TinyPng::Rgba, std::vector<uint8_t>(1100 * 4, 200));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    // Each char of the path is widened as it stands.
    const std::wstring widePath(path.begin(), path.end());

    Owned result(loader.loadImageFromFile(widePath));
    ASSERT_NE(result.image.pixels, nullptr);
    EXPECT_EQ(result.image.width, 1100);
    // 200 * 200 / 255 is about 156.9, so the expected 156 shows the value is rounded down.
    EXPECT_EQ(pixels(result.image)[0], 156); // 200 premultiplied by 200/255
    EXPECT_EQ(logged, (std::vector<std::wstring>{L"SDL2.0ImageLoader: Loading image from file: " + widePath,
                                                 L"SDL2.0ImageLoader: Image loaded from file.",
                                                 L"SDL2.0ImageLoader: Warning: image (" + widePath +
                                                     L") dimensions greater than 1024 (1100x1)"}));
    // The file is removed and then loaded again to produce the failure message.
    std::remove(path.c_str());

    logged.clear();
    ImageData missing = loader.loadImageFromFile(widePath);
    EXPECT_EQ(missing.pixels, nullptr);
    EXPECT_EQ(count(L"SDL2.0ImageLoader: Could not load image from file."), 1);
}

TEST_F(ImageLoaderTest, ReordersBlueFirstFilesToRgb) {
    // SDL writes 24-bit BMP files blue first; the drawer must still get R, G, B.
    const std::string path = ::testing::TempDir() + "rumblor-loader-bgr.bmp";
    // A 1 x 1 RGB24 surface holding 200, 100, 50 in red, green, blue order; the loader must return
    // the same order with alpha 255.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr);
    auto* p = static_cast<uint8_t*>(surface->pixels);
    p[0] = 200, p[1] = 100, p[2] = 50;
    ASSERT_EQ(SDL_SaveBMP(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);

    Owned result(loader.loadImageFromFile(std::wstring(path.begin(), path.end())));
    ASSERT_NE(result.image.pixels, nullptr);
    EXPECT_EQ(pixels(result.image), (std::vector<uint8_t>{200, 100, 50, 255}));
    std::remove(path.c_str());
}
