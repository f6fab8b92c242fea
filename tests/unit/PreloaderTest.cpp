// Pictures and sounds decoded ahead of the loading screen on a thread of their own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SDL2.0Backend/ResourceStore.h"
#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "SDL2.0Backend/SDL2.0Preloader.h"
#include "SDL2.0Backend/SDL2.0Thread.h"
#include "drawing/FreetypeFontAtlas.h"
#include "drawing/TextureAtlas.h"
#include "helper/DebugLog.h"
#include "sound/GenericFileSounder.h"
#include "sound/SoundConstants.h"
#include "src/states/LoadingScreen.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/RecordingDrawer.h"
#include "tests/support/SyntheticSoundLoader.h"

namespace {
// The static creator and the static flag are set up on the first call only, so the thread backend
// is registered once however many tests call this. The comma expression lets the registration run
// inside the flag's initialiser.
void useSdlThreads() {
    static SDL2_0Thread::SDL2_0Creator creator;
    static bool registered = (Thread::addBackendCreator(&creator), true);
    (void)registered;
}

// Namespace-scope storage that keepEntry fills and LogCapture clears. The listener is a plain
// function with no state of its own, so the entries must live here.
std::vector<std::wstring> logged;
// Keeps only the text before the first newline. When there is no newline, find returns npos and
// substr keeps the whole entry.
void keepEntry(const std::wstring& entry) {
    logged.push_back(entry.substr(0, entry.find(L'\n')));
}
/// The first line of every log entry written while it lives.
struct LogCapture {
    // Clearing first means a capture sees only entries written during its own life. Captures must
    // not nest: the destructor removes the listener instead of restoring the one before it.
    LogCapture() {
        logged.clear();
        DebugLog::instance().setListener(&keepEntry);
    }
    ~LogCapture() { DebugLog::instance().setListener(nullptr); }
};

/// "<name>.syn" files read as synthetic sounds of the length in their name ("music-100000.syn").
struct SyntheticCreator : SoundFileLoader::Creator {
    // Atomic because create may run on the preloader's thread while the test reads or resets the
    // count.
    std::atomic<int> made{0}; ///< loaders created, on whichever thread
    std::shared_ptr<SoundFileLoader> create(const FilePath& path) override {
        made.fetch_add(1);
        const std::wstring name = path.getFileNameWithoutExtension();
        // The length is the text after the first '-'. For "music-100000", find gives 5, substr(6)
        // is "100000", and stoll gives 100000 frames.
        return std::make_shared<SyntheticSoundLoader>(name, std::stoll(name.substr(name.find(L'-') + 1)));
    }
};
// One instance serves every test, so its count carries over from test to test. A test that checks
// the count resets it first.
SyntheticCreator syntheticCreator;

/// The game's own store with its sounds replaced by synthetic ones: one streamed, two kept whole.
void useSyntheticSounds(ResourceStore& store) {
    // Files ending in "syn" now go to the synthetic creator.
    store.soundLoaders[L"syn"] = &syntheticCreator;
    store.soundFiles = {FilePath(L"music-100000.syn")};
    // 500 and 700 frames are short enough to be kept whole. The 100000-frame music is expected to
    // be streamed.
    store.backgroundSoundFiles = {FilePath(L"shot-500.syn"), FilePath(L"hit-700.syn")};
}

// Debian's fonts-bebas-neue, which the build also installs beside the program.
const wchar_t* const kFontFile = L"/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";

/// A store whose one font is the test font at 32 pixels.
void useTestFont(ResourceStore& store) {
    // Replaces any fonts the store had, so the preloader has exactly one font to build.
    store.fonts = {std::make_shared<FontDescription>(FontDescription{L"TestFont", FilePath(kFontFile), 32.0f})};
}

/// An atlas of one glyph and no picture.
struct OneGlyphAtlas : FontAtlas {
    // Returns an empty result for every character, so the atlas never adds glyphs on demand.
    MissingGlyph loadMissingGlyph(wchar_t, GlyphMap&) override { return {}; }
    int getAtlasSize() override { return 16; }
};

/// Builds one-glyph atlases and notes the fonts it was asked for.
struct NotingCreator : FontAtlas::Creator {
    std::vector<std::wstring> asked;
    // Writes glyph 'A' with an image name of the font name plus "A". A test can then read
    // glyphs[L'A'] to tell which creator built the glyphs.
    std::shared_ptr<FontAtlas> create(const std::wstring&, float, GlyphMap& glyphs,
                                      const std::wstring& fontName) override {
        asked.push_back(fontName);
        glyphs[L'A'].imageName = fontName + L"A";
        return std::make_shared<OneGlyphAtlas>();
    }
};

// Compares width × height × 4 bytes, four per pixel. The width is cast before multiplying, so the
// product is a size_t. A null pixel pointer on either side counts as different, so two failed
// decodes never match.
bool samePicture(const ImageData& a, const ImageData& b) {
    return a.width == b.width && a.height == b.height && a.pixels && b.pixels &&
           std::memcmp(a.pixels, b.pixels, static_cast<size_t>(a.width) * a.height * 4) == 0;
}
} // namespace

// One index walks the atlases and then the effects: with 3 atlases and 2 effects, i = 3 is effect
// 0. Each picture is decoded directly under one capture and taken from the preloader under
// another. The two logs must match, so the preloader writes the decoder's entries when a picture
// is taken, not when its thread decoded it.
TEST(Preloader, PicturesComeOutAsTheLoaderDecodesThemWithTheSameLogEntriesWhenTaken) {
    useSdlThreads();
    FakeApplication app;
    ResourceStore& store = app.resources;
    // At least one atlas is needed, or the later checks on taken[0] and on take #0 say nothing.
    ASSERT_FALSE(store.atlases.empty());
    SDL2_0Preloader preloader(store);
    preloader.begin();

    std::vector<std::wstring> direct, taken;
    for (size_t i = 0; i < store.atlases.size() + store.effects.size(); ++i) {
        const bool atlas = i < store.atlases.size();
        const size_t index = atlas ? i : i - store.atlases.size();
        ImageData expected, got;
        {
            LogCapture capture;
            expected = atlas ? SDL2_0ImageLoader().loadImageFromMemory(store.atlases[index]->data,
                                                                       store.atlases[index]->dataSize)
                             : SDL2_0ImageLoader().loadImageFromMemory(store.effects[index]->getData(),
                                                                       store.effects[index]->getDataSize());
            direct.insert(direct.end(), logged.begin(), logged.end());
        }
        {
            LogCapture capture;
            // The test owns the returned pixel buffer and frees it below with delete[].
            got = atlas ? preloader.takeAtlasPicture(index) : preloader.takeEffectPicture(index);
            taken.insert(taken.end(), logged.begin(), logged.end());
        }
        EXPECT_TRUE(samePicture(got, expected)) << "picture " << i;
        delete[] expected.pixels;
        delete[] got.pixels;
    }
    EXPECT_EQ(taken, direct);
    // Two or more entries across all pictures, the first being the image loader's.
    ASSERT_GE(taken.size(), 2u);
    EXPECT_EQ(taken[0], L"SDL2.0ImageLoader: Loading image from memory.");

    // Each picture is handed over once.
    EXPECT_EQ(preloader.takeAtlasPicture(0).pixels, nullptr);
    EXPECT_EQ(preloader.takeEffectPicture(0).pixels, nullptr);
}

TEST(Preloader, SoundsArriveDecodedAsTheMixerKeepsThem) {
    useSdlThreads();
    FakeApplication app;
    useSyntheticSounds(app.resources);
    SDL2_0Preloader preloader(app.resources);
    preloader.begin();

    // The 100000-frame music goes past the streaming threshold. It therefore comes with a loader
    // whose first blocks are cached and with no whole buffer.
    PreparedSound music = preloader.takeSound(0);
    ASSERT_NE(music.loader, nullptr);
    EXPECT_TRUE(music.streamed) << "longer than " << sound::kStreamingThresholdFrames << " frames";
    EXPECT_TRUE(music.whole.empty());
    EXPECT_FALSE(music.loader->cache.empty()) << "the first blocks are decoded ahead";

    PreparedSound shot = preloader.takeBackgroundSound(0);
    ASSERT_NE(shot.loader, nullptr);
    EXPECT_FALSE(shot.streamed);
    // 500 stereo frames interleaved as 1000 floats: index 0 is the left channel of frame 0, and
    // index 999 = 2 × 499 + 1 is the right channel of frame 499.
    ASSERT_EQ(shot.whole.size(), 1000u);
    EXPECT_EQ(shot.whole[0], SyntheticSoundLoader::left(0));
    EXPECT_EQ(shot.whole[999], SyntheticSoundLoader::right(499));

    // Made on the heap because the mixer object is too large for the stack.
    auto mixer = std::make_shared<GenericFileSounder>(false); // too large for the stack
    mixer->addPreparedSound(std::move(shot));
    mixer->addPreparedSound(std::move(music));
    EXPECT_TRUE(mixer->isInMemory(L"shot-500"));
    EXPECT_FALSE(mixer->isInMemory(L"music-100000"));
    EXPECT_GE(mixer->playSound(L"music-100000", false), 0) << "the streamed sound plays too";
}

// A preloader that goes before the loading screen took everything neither waits for results that
// will never come nor writes what it kept for later: only what was taken reaches the log. (The
// sanitizer build also finds any decoded picture it failed to free.)
TEST(Preloader, GoesWithoutWaitingForWhatWasNeverTaken) {
    useSdlThreads();
    FakeApplication app;
    useSyntheticSounds(app.resources);
    NotingCreator fonts;
    // The creator is shared, so its count may hold loaders from earlier tests.
    syntheticCreator.made = 0;
    {
        LogCapture capture;
        { SDL2_0Preloader neverBegun(app.resources, &fonts); }
        EXPECT_EQ(syntheticCreator.made, 0) << "nothing is decoded before begin";
        EXPECT_TRUE(fonts.asked.empty());
        for (const std::wstring& entry : logged)
            EXPECT_NE(entry.rfind(L"SDL2.0ImageLoader", 0), 0u) << "nothing decoded, nothing to write: " << entry;
    }

    std::vector<std::wstring> takenEntries;
    {
        LogCapture capture;
        // A direct decode of atlas 0 gives the entries that taking that one picture should write.
        delete[] SDL2_0ImageLoader()
            .loadImageFromMemory(app.resources.atlases[0]->data, app.resources.atlases[0]->dataSize)
            .pixels;
        takenEntries = logged;
    }
    // This capture outlives the preloader's scope, so whatever its destructor writes is caught
    // too.
    LogCapture capture;
    {
        SDL2_0Preloader untaken(app.resources, &fonts);
        untaken.begin();
        ImageData first = untaken.takeAtlasPicture(0);
        EXPECT_NE(first.pixels, nullptr);
        delete[] first.pixels;
        // Everything after the first atlas is decoded, built or still being made when it goes.
    }
    // Equal logs mean the destructor wrote nothing for the pictures, fonts and sounds that were
    // never taken.
    EXPECT_EQ(logged, takenEntries) << "only the taken picture's entries are written";
}

TEST(LoadingScreen, BackgroundSoundsAreNoStepsAndJoinTheMixerBeforeTheSwitch) {
    useSdlThreads();
    FakeApplication app;
    ResourceStore& store = app.resources;
    useSyntheticSounds(store);
    // With no fonts, the screen's steps are only the atlases, effects and streamed sounds counted
    // below.
    store.fonts.clear();
    store.preloader = std::make_shared<SDL2_0Preloader>(store);
    store.preloader->begin();
    auto mixer = std::make_shared<GenericFileSounder>(false);
    RecordingDrawer drawer;
    LoadingScreen screen(&app, mixer);

    int frames = 0;
    // Draws until the screen asks for a state change, with 400 frames as a cap so that a screen
    // that never finishes cannot hang the test.
    while (app.requestedStates.empty() && frames < 400) {
        screen.draw(drawer, 0.0f);
        ++frames;
        if (app.requestedStates.empty()) {
            EXPECT_FALSE(mixer->isInMemory(L"shot-500")) << "frame " << frames;
        }
    }
    // Background sounds are not counted as items, as the test name requires.
    const int items = static_cast<int>(store.atlases.size() + store.effects.size() + store.soundFiles.size());
    EXPECT_EQ(screen.getItemCount(), items);
    // Allows items + 49 to items + 51 frames: with 10 items, 59 to 61 frames pass.
    EXPECT_NEAR(frames, items + 50, 1);
    EXPECT_TRUE(mixer->isInMemory(L"shot-500"));
    EXPECT_TRUE(mixer->isInMemory(L"hit-700"));
    EXPECT_EQ(drawer.count("loadTextureAtlas"), static_cast<int>(store.atlases.size()));
    // The loading screen itself clears the store's preloader pointer.
    EXPECT_EQ(store.preloader, nullptr) << "the thread and what it kept go with the loading screen";
}

TEST(Preloader, AFontIsBuiltAheadAndHandedToTheDrawerAsItWouldHaveBuiltItWithItsLogEntriesThen) {
    useSdlThreads();
    FakeApplication app;
    useSyntheticSounds(app.resources);
    useTestFont(app.resources);
    const std::wstring path = findFontFile(kFontFile);
    // findFontFile returns an empty path when the font is not found.
    ASSERT_FALSE(path.empty()) << "fonts-bebas-neue is installed by tools/install-deps.sh";

    GlyphMap direct;
    std::shared_ptr<FontAtlas> expected;
    std::vector<std::wstring> directLog;
    {
        LogCapture capture;
        // The reference build: the same file, size and name that the preloader builds ahead, with
        // its log entries captured.
        expected = FreetypeFontAtlas::creator.create(path, 32.0f, direct, L"TestFont");
        directLog = logged;
    }
    ASSERT_NE(expected, nullptr);

    auto preloader = std::make_shared<SDL2_0Preloader>(app.resources);
    NotingCreator fallback;
    SDL2_0PreloadedFonts fonts(preloader, fallback);
    GlyphMap handed;
    std::shared_ptr<FontAtlas> got;
    std::vector<std::wstring> handedLog;
    {
        LogCapture capture;
        preloader->begin();
        // The thread makes sounds after fonts, so once music 0 is taken, the font has been built.
        // Its entries must still be held back at this point.
        preloader->takeSound(0); // the thread makes the sounds after the fonts
        for (const std::wstring& entry : logged)
            EXPECT_NE(entry.rfind(L"FreetypeFontAtlas", 0), 0u) << "the font's entries wait for its take: " << entry;
        // Only entries written from here on, by the font's take, are compared.
        const size_t before = logged.size();
        got = fonts.create(path, 32.0f, handed, L"TestFont");
        handedLog.assign(logged.begin() + static_cast<std::ptrdiff_t>(before), logged.end());
    }
    ASSERT_NE(got, nullptr);
    // An empty fallback list shows the atlas came from the preloader.
    EXPECT_TRUE(fallback.asked.empty());
    EXPECT_EQ(handedLog, directLog);
    ASSERT_EQ(handed.size(), direct.size());
    for (const auto& [character, glyph] : direct) {
        const Glyph& other = handed.at(character);
        EXPECT_EQ(other.imageName, glyph.imageName);
        EXPECT_EQ(other.advance, glyph.advance);
        EXPECT_EQ(other.bearingTop, glyph.bearingTop);
    }
    const int side = expected->getAtlasSize();
    ASSERT_EQ(got->getAtlasSize(), side);
    ASSERT_NE(got->data, nullptr);
    // Compares side × side bytes, one byte per pixel of the glyph page.
    EXPECT_EQ(std::memcmp(got->data, expected->data, static_cast<size_t>(side) * side), 0) << "same glyph page";
}

TEST(Preloader, AnyOtherFontRequestGoesToTheDrawersOwnMaker) {
    useSdlThreads();
    const std::wstring path = findFontFile(kFontFile);
    struct Case {
        const char* what;
        std::wstring name;
        float size;
        std::wstring path;
        bool takenBefore;
        bool preloaderGone;
    };
    // Only the first case matches what was built ahead, with nothing taken before and the
    // preloader still held. Each other case differs in one field.
    const Case cases[] = {
        {"the font built ahead", L"TestFont", 32.0f, path, false, false},
        {"another font", L"OtherFont", 32.0f, path, false, false},
        {"another size", L"TestFont", 40.0f, path, false, false},
        {"another file found by now", L"TestFont", 32.0f, L"/elsewhere/Face.otf", false, false},
        {"taken already", L"TestFont", 32.0f, path, true, false},
        {"the loading screen is over", L"TestFont", 32.0f, path, false, true},
    };
    for (const Case& c : cases) {
        FakeApplication app;
        useSyntheticSounds(app.resources);
        useTestFont(app.resources);
        NotingCreator ahead, fallback;
        // The preloader builds its font with `ahead`, so a handed atlas names its glyph
        // "TestFontA" and nothing is added to `fallback`.
        auto preloader = std::make_shared<SDL2_0Preloader>(app.resources, &ahead);
        preloader->begin();
        SDL2_0PreloadedFonts fonts(preloader, fallback);
        GlyphMap glyphs;
        // Takes the built font first, so the second request finds nothing left to hand over.
        if (c.takenBefore) fonts.create(path, 32.0f, glyphs, L"TestFont");
        // Drops only the test's own reference to the preloader.
        if (c.preloaderGone) preloader.reset();
        // Cleared so that glyph 'A' below can come only from the second request.
        glyphs.clear();
        EXPECT_NE(fonts.create(c.path, c.size, glyphs, c.name), nullptr) << c.what;
        const bool handed = &c == &cases[0];
        EXPECT_EQ(fallback.asked.size(), handed ? 0u : 1u) << c.what;
        // "another size" also expects "TestFontA" from the fallback; only the count of fallback
        // requests separates it from a hand-over.
        EXPECT_EQ(glyphs.at(L'A').imageName, (handed ? L"TestFont" : c.name) + L"A") << c.what;
    }
}
