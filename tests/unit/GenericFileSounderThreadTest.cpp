// The mixer with its real loader thread. Built with ThreadSanitizer these tests also
// check that the three threads share the voices without a data race:
//   cmake -S . -B build-tsan -DRUMBLOR_TSAN=ON && cmake --build build-tsan --target unit_tests
//   build-tsan/tests/unit_tests --gtest_filter='GenericFileSounder*'
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "SDL2.0Backend/SDL2.0Thread.h"
#include "sound/GenericFileSounder.h"
#include "tests/support/SyntheticSoundLoader.h"

namespace {
void useSdlThreads() {
    static SDL2_0Thread::SDL2_0Creator creator;
    static bool registered = (Thread::addBackendCreator(&creator), true);
    (void)registered;
}
} // namespace

// The audio thread here runs about four times faster than real time; the ring of
// three blocks still gives the loader thread several periods to refill each one.
TEST(GenericFileSounderThreads, LoaderThreadKeepsAStreamedLoopContinuous) {
    useSdlThreads();
    auto sounder = std::make_shared<GenericFileSounder>();
    const std::int64_t frames = 93200;
    sounder->addSound(std::make_shared<SyntheticSoundLoader>(L"loop", frames));
    ASSERT_EQ(sounder->playSound(L"loop", true), 0);

    const int bufferFrames = 2048;
    std::vector<float> out(bufferFrames * 2);
    for (std::int64_t at = 0; at < frames + 30000; at += bufferFrames) {
        sounder->process(nullptr, out.data(), bufferFrames);
        for (int i = 0; i < bufferFrames; ++i) {
            std::int64_t f = (at + i) % frames;
            ASSERT_EQ(out[2 * i], 0.5f * SyntheticSoundLoader::left(f)) << "output frame " << at + i;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(12));
    }
}

// Main thread starting and stopping music, audio thread mixing, loader thread refilling.
TEST(GenericFileSounderThreads, StartingAndStoppingMusicWhileMixingAndRefilling) {
    useSdlThreads();
    auto sounder = std::make_shared<GenericFileSounder>();
    sounder->addSound(std::make_shared<SyntheticSoundLoader>(L"Music", 120000));
    sounder->addSound(std::make_shared<SyntheticSoundLoader>(L"Short", 30000, 1));

    std::atomic<bool> done{false};
    std::thread audio([&] {
        std::vector<float> out(11025 * 2);
        while (!done.load()) {
            // Long buffers end the fades quickly, so voices keep going idle and being reused.
            sounder->process(nullptr, out.data(), 11025);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    for (int round = 0; round < 60; ++round) {
        sounder->playMusic(round % 3 ? L"Music" : L"Short");
        if (round % 5 == 0) sounder->stopMusic();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    done.store(true);
    audio.join();

    // The last round started the music and left it on. Once every fade has run its course (100000
    // frames), that voice plays at full level and every voice the rounds stopped has gone quiet:
    // no start or stop was lost between the threads.
    const int music = sounder->getMusicVoice();
    ASSERT_GE(music, 0);
    std::vector<float> out(11025 * 2);
    for (int buffer = 0; buffer < 12; ++buffer) sounder->process(nullptr, out.data(), 11025);
    EXPECT_EQ(sounder->getVoice(music).getFade(), 1.0f);
    for (int voice = 0; voice < sound::kVoiceCount; ++voice) {
        EXPECT_EQ(sounder->getVoice(voice).isActive(), voice == music) << "voice " << voice;
    }
}
