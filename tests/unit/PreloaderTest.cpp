// Pictures and sounds decoded ahead of the loading screen on a thread of their own.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "SDL2.0Backend/SDL2.0Preloader.h"
#include "SDL2.0Backend/SDL2.0Thread.h"
#include "drawing/TextureAtlas.h"
#include "helper/DebugLog.h"
#include "helper/ResourceStore.h"
#include "sound/GenericFileSounder.h"
#include "sound/SoundConstants.h"
#include "src/states/LoadingScreen.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/RecordingDrawer.h"
#include "tests/support/SyntheticSoundLoader.h"

namespace {
void useSdlThreads() {
    static SDL2_0Thread::SDL2_0Creator creator;
    static bool registered = (Thread::addBackendCreator(&creator), true);
    (void)registered;
}

std::vector<std::wstring> logged;
void keepEntry(const std::wstring& entry) {
    logged.push_back(entry.substr(0, entry.find(L'\n')));
}
/// The first line of every log entry written while it lives.
struct LogCapture {
    LogCapture() {
        logged.clear();
        DebugLog::instance().setListener(&keepEntry);
    }
    ~LogCapture() { DebugLog::instance().setListener(nullptr); }
};

/// "<name>.syn" files read as synthetic sounds of the length in their name ("music-100000.syn").
struct SyntheticCreator : SoundFileLoader::Creator {
    std::shared_ptr<SoundFileLoader> create(const FilePath& path) override {
        const std::wstring name = path.getFileNameWithoutExtension();
        return std::make_shared<SyntheticSoundLoader>(name, std::stoll(name.substr(name.find(L'-') + 1)));
    }
};
SyntheticCreator syntheticCreator;

/// The game's own store with its sounds replaced by synthetic ones: one streamed, two kept whole.
void useSyntheticSounds(ResourceStore& store) {
    store.soundLoaders[L"syn"] = &syntheticCreator;
    store.soundFiles = {FilePath(L"music-100000.syn")};
    store.backgroundSoundFiles = {FilePath(L"shot-500.syn"), FilePath(L"hit-700.syn")};
}

bool samePicture(const ImageData& a, const ImageData& b) {
    return a.width == b.width && a.height == b.height && a.pixels && b.pixels &&
           std::memcmp(a.pixels, b.pixels, static_cast<size_t>(a.width) * a.height * 4) == 0;
}
} // namespace

TEST(Preloader, PicturesComeOutAsTheLoaderDecodesThemWithTheSameLogEntriesWhenTaken) {
    useSdlThreads();
    FakeApplication app;
    ResourceStore& store = app.resources;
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
            got = atlas ? preloader.takeAtlasPicture(index) : preloader.takeEffectPicture(index);
            taken.insert(taken.end(), logged.begin(), logged.end());
        }
        EXPECT_TRUE(samePicture(got, expected)) << "picture " << i;
        delete[] expected.pixels;
        delete[] got.pixels;
    }
    EXPECT_EQ(taken, direct);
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

    PreparedSound music = preloader.takeSound(0);
    ASSERT_NE(music.loader, nullptr);
    EXPECT_TRUE(music.streamed) << "longer than " << sound::kStreamingThresholdFrames << " frames";
    EXPECT_TRUE(music.whole.empty());
    EXPECT_FALSE(music.loader->cache.empty()) << "the first blocks are decoded ahead";

    PreparedSound shot = preloader.takeBackgroundSound(0);
    ASSERT_NE(shot.loader, nullptr);
    EXPECT_FALSE(shot.streamed);
    ASSERT_EQ(shot.whole.size(), 1000u);
    EXPECT_EQ(shot.whole[0], SyntheticSoundLoader::left(0));
    EXPECT_EQ(shot.whole[999], SyntheticSoundLoader::right(499));

    auto mixer = std::make_shared<GenericFileSounder>(false); // too large for the stack
    mixer->addPreparedSound(std::move(shot));
    mixer->addPreparedSound(std::move(music));
    EXPECT_TRUE(mixer->isInMemory(L"shot-500"));
    EXPECT_FALSE(mixer->isInMemory(L"music-100000"));
    EXPECT_GE(mixer->playSound(L"music-100000", false), 0) << "the streamed sound plays too";
}

TEST(Preloader, GoesWithoutWaitingForWhatWasNeverTaken) {
    useSdlThreads();
    FakeApplication app;
    useSyntheticSounds(app.resources);
    { SDL2_0Preloader neverBegun(app.resources); }
    {
        SDL2_0Preloader untaken(app.resources);
        untaken.begin();
        delete[] untaken.takeAtlasPicture(0).pixels;
    } // the sanitizer build finds any picture left behind
}

TEST(LoadingScreen, BackgroundSoundsAreNoStepsAndJoinTheMixerBeforeTheSwitch) {
    useSdlThreads();
    FakeApplication app;
    ResourceStore& store = app.resources;
    useSyntheticSounds(store);
    store.fonts.clear();
    store.preloader = std::make_shared<SDL2_0Preloader>(store);
    store.preloader->begin();
    auto mixer = std::make_shared<GenericFileSounder>(false);
    RecordingDrawer drawer;
    LoadingScreen screen(&app, mixer);

    int frames = 0;
    while (app.requestedStates.empty() && frames < 400) {
        screen.draw(drawer, 0.0f);
        ++frames;
        if (app.requestedStates.empty()) {
            EXPECT_FALSE(mixer->isInMemory(L"shot-500")) << "frame " << frames;
        }
    }
    const int items = static_cast<int>(store.atlases.size() + store.effects.size() + store.soundFiles.size());
    EXPECT_EQ(screen.getItemCount(), items);
    EXPECT_NEAR(frames, items + 50, 1);
    EXPECT_TRUE(mixer->isInMemory(L"shot-500"));
    EXPECT_TRUE(mixer->isInMemory(L"hit-700"));
    EXPECT_EQ(drawer.count("loadTextureAtlas"), static_cast<int>(store.atlases.size()));
    EXPECT_EQ(store.preloader, nullptr) << "the thread and what it kept go with the loading screen";
}
