/*
 * Tests for GenericFileSounder driven by hand through Mixer, which registers synthetic sounds and
 * mixes interleaved stereo in fixed-size buffers, calling refillVoices after each one in place of
 * the loader thread. The tests check where sounds switch from memory to streaming, that output is
 * sample-exact across buffer edges and loop points, that one-shot sounds end cleanly, and that
 * music cross-fades over 100000 frames. They also cover muting, empty sounds, a full voice table
 * and the log entry for unknown music, which collectEntry gathers into loggedEntries while it is
 * the DebugLog listener.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "helper/DebugLog.h"
#include "sound/GenericFileSounder.h"
#include "tests/support/SyntheticSoundLoader.h"

namespace {

// Refills are driven by hand, so every test sees the same interleaving.
struct Mixer {
    std::shared_ptr<GenericFileSounder> sounder = std::make_shared<GenericFileSounder>(false);

    // Returns the loader so a test can inspect its decoderClosed flag and its reads count
    // afterwards.
    std::shared_ptr<SyntheticSoundLoader> add(const std::wstring& name, std::int64_t frames, int channels = 2) {
        auto loader = std::make_shared<SyntheticSoundLoader>(name, frames, channels);
        sounder->addSound(loader);
        return loader;
    }
    /// Mixes `frames` frames in buffers of `bufferFrames`, refilling after each buffer as the loader thread would.
    std::vector<float> mix(std::int64_t frames, int bufferFrames) {
        // Filled with 1.0 rather than 0 so any sample the mixer fails to write shows up as
        // non-zero; the output holds two floats per frame even for mono sources.
        std::vector<float> out(static_cast<size_t>(frames) * 2, 1.0f);
        for (std::int64_t at = 0; at < frames; at += bufferFrames) {
            // The last buffer may be shorter, e.g. 3000 frames in buffers of 512 gives five full
            // buffers and one of 440.
            auto count = static_cast<unsigned long>(std::min<std::int64_t>(bufferFrames, frames - at));
            sounder->process(nullptr, out.data() + 2 * at, count);
            // Refilling after every buffer, never during one, gives each test the same order of
            // mixing and refilling.
            sounder->refillVoices();
        }
        return out;
    }
};

// Shared by all tests in this file; a test clears it before installing collectEntry as listener.
std::vector<std::wstring> loggedEntries;
void collectEntry(const std::wstring& entry) {
    loggedEntries.push_back(entry);
}

// Matches a substring, so the prefix the log adds to an entry does not matter.
bool logged(const std::wstring& text) {
    for (const auto& entry : loggedEntries)
        if (entry.find(text) != std::wstring::npos) return true;
    return false;
}

} // namespace

// The boundary is exact: one frame fewer than 88200 stays in memory, 88200 itself is streamed.
TEST(GenericFileSounder, KeepsSoundsBelow88200FramesInMemoryAndStreamsLongerOnes) {
    Mixer mixer;
    auto shortSound = mixer.add(L"short", 88199);
    auto longSound = mixer.add(L"long", 88200);
    EXPECT_TRUE(mixer.sounder->isInMemory(L"short"));
    EXPECT_FALSE(mixer.sounder->isInMemory(L"long"));
    // Only the streamed sound reads its file again; the other one's decoder is freed.
    EXPECT_TRUE(shortSound->decoderClosed);
    EXPECT_FALSE(longSound->decoderClosed);
}

TEST(GenericFileSounder, WithAllVoicesSilentWritesExactZeros) {
    Mixer mixer;
    mixer.add(L"tone", 1000);
    // Before anything plays, every sample of the 1.0-filled buffer must be overwritten with
    // exactly zero.
    for (float v : mixer.mix(4096, 4096)) ASSERT_EQ(v, 0.0f);

    mixer.sounder->playSound(L"tone", false);
    std::vector<float> out = mixer.mix(3000, 512);
    // Expected output is the synthetic sample at half level; frame 999 is the last frame of the
    // 1000-frame sound, and frame 1000 falls inside the second 512-frame buffer.
    EXPECT_EQ(out[2 * 999], 0.5f * SyntheticSoundLoader::left(999));
    for (int f = 1000; f < 3000; ++f) ASSERT_EQ(out[2 * f], 0.0f) << f;
    EXPECT_FALSE(mixer.sounder->getVoice(0).isActive());
    for (float v : mixer.mix(4096, 4096)) ASSERT_EQ(v, 0.0f);
}

// Every frame of a looping sound, memory or streamed, arrives in order and in place:
// across block edges, buffers that span two blocks, and a loop point inside a block.
TEST(GenericFileSounder, PlaysEveryFrameInOrderAcrossBlocksAndLoops) {
    struct Case {
        std::int64_t frames;
        int channels;
        int bufferFrames;
    };
    // Frame counts on both sides of the memory limit, mono and stereo, and buffer sizes that do
    // not divide the sound length, so the loop point lands inside a buffer.
    const Case cases[] = {
        {88199, 2, 4096}, {88200, 2, 4096}, {93200, 2, 11025}, {93200, 2, 1000},
        {93200, 1, 4096}, {50000, 1, 777},  {99225, 2, 11025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames, " << c.channels << " channels, buffers of "
                                        << c.bufferFrames);
        Mixer mixer;
        mixer.add(L"loop", c.frames, c.channels);
        ASSERT_EQ(mixer.sounder->playSound(L"loop", true), 0);
        // Two whole passes plus 30000 frames into a third, e.g. 88199 frames gives 206398 output
        // frames.
        const std::int64_t total = 2 * c.frames + 30000;
        std::vector<float> out = mixer.mix(total, c.bufferFrames);
        for (std::int64_t n = 0; n < total; ++n) {
            std::int64_t f = n % c.frames;
            float left = 0.5f * SyntheticSoundLoader::left(f);
            // A mono source is expected on both output channels.
            float right = c.channels == 1 ? left : 0.5f * SyntheticSoundLoader::right(f);
            ASSERT_EQ(out[2 * n], left) << "output frame " << n;
            ASSERT_EQ(out[2 * n + 1], right) << "output frame " << n;
        }
    }
}

TEST(GenericFileSounder, StreamedSoundThatDoesNotLoopEndsAtItsLastFrame) {
    Mixer mixer;
    // 90000 frames is above the memory limit, so this sound is streamed.
    mixer.add(L"once", 90000);
    mixer.sounder->playSound(L"once", false);
    std::vector<float> out = mixer.mix(100000, 4096);
    EXPECT_EQ(out[2 * 89999], 0.5f * SyntheticSoundLoader::left(89999));
    for (std::int64_t n = 90000; n < 100000; ++n) ASSERT_EQ(out[2 * n], 0.0f) << n;
    EXPECT_FALSE(mixer.sounder->getVoice(0).isActive());
}

TEST(GenericFileSounder, PlayingMusicAgainCrossFadesOver100000Frames) {
    // 50000 frames stays in memory and 90000 frames is streamed.
    for (std::int64_t frames : {50000, 90000}) { // from memory and streamed
        Mixer mixer;
        mixer.add(L"Music", frames);
        mixer.sounder->playMusic(L"Music");
        mixer.mix(100000, 4096);
        EXPECT_NEAR(mixer.sounder->getVoice(0).getFade(), 1.0f, 1e-3f);

        // Playing music again starts it on the next voice while voice 0 fades out.
        mixer.sounder->playMusic(L"Music");
        EXPECT_EQ(mixer.sounder->getMusicVoice(), 1);
        // Halfway through the 100000-frame fade both voices are near 0.5.
        mixer.mix(50000, 4096);
        EXPECT_NEAR(mixer.sounder->getVoice(0).getFade(), 0.5f, 5e-3f);
        EXPECT_NEAR(mixer.sounder->getVoice(1).getFade(), 0.5f, 5e-3f);
        // At 99000 frames the fade has not finished; the next 2000 frames pass 100000 and voice 0
        // goes idle.
        mixer.mix(49000, 4096);
        EXPECT_TRUE(mixer.sounder->getVoice(0).isActive());
        mixer.mix(2000, 4096);
        EXPECT_FALSE(mixer.sounder->getVoice(0).isActive());
        EXPECT_NEAR(mixer.sounder->getVoice(1).getFade(), 1.0f, 1e-3f);

        // The faded-out voice is the first free one again.
        mixer.sounder->playMusic(L"Music");
        EXPECT_EQ(mixer.sounder->getMusicVoice(), 0);
    }
}

TEST(GenericFileSounder, StopMusicFadesOutAndUnknownMusicIsLoggedAndIgnored) {
    Mixer mixer;
    mixer.add(L"Music", 50000);
    mixer.sounder->playMusic(L"Music");
    mixer.mix(100000, 4096);

    loggedEntries.clear();
    // The listener is installed only around the call, so unrelated entries are not collected.
    DebugLog::instance().setListener(collectEntry);
    mixer.sounder->playMusic(L"Missing");
    DebugLog::instance().setListener(nullptr);
    EXPECT_TRUE(logged(L"GenericFileSounder: Could not find sound Missing to play as music."));
    // An unknown name leaves the current music voice in place and still playing.
    EXPECT_EQ(mixer.sounder->getMusicVoice(), 0);
    EXPECT_TRUE(mixer.sounder->isMusicPlaying());

    mixer.sounder->stopMusic();
    EXPECT_FALSE(mixer.sounder->isMusicPlaying());
    // 100100 frames is just past the fade length, so the faded voice must be idle by then.
    mixer.mix(100100, 4096);
    EXPECT_FALSE(mixer.sounder->getVoice(0).isActive());
}

TEST(GenericFileSounder, SoundWithoutFramesReadsAndPlaysNothing) {
    Mixer mixer;
    // With zero frames, playMusic does nothing, playSound returns -1, and the loader is never
    // read.
    auto empty = mixer.add(L"Music", 0);
    mixer.sounder->playMusic(L"Music");
    EXPECT_FALSE(mixer.sounder->isMusicPlaying());
    EXPECT_EQ(mixer.sounder->playSound(L"Music", true), -1);
    for (float v : mixer.mix(8192, 4096)) ASSERT_EQ(v, 0.0f);
    EXPECT_EQ(empty->reads.load(), 0);
}

TEST(GenericFileSounder, MutedMixerWritesSilence) {
    Mixer mixer;
    mixer.add(L"tone", 1000);
    mixer.sounder->playSound(L"tone", true);
    mixer.sounder->setMuted(true);
    for (float v : mixer.mix(4096, 4096)) ASSERT_EQ(v, 0.0f);
    mixer.sounder->setMuted(false);
    // One frame yields two floats; index 0 is the left sample of the still-looping tone.
    EXPECT_NE(mixer.mix(1, 1)[0], 0.0f);
}

TEST(GenericFileSounder, AllVoicesBusyStartsNothing) {
    Mixer mixer;
    mixer.add(L"tone", 1000);
    // Each call takes the next free voice and returns its index; once all are busy, both playSound
    // and playMusic fail.
    for (int i = 0; i < sound::kVoiceCount; ++i) ASSERT_EQ(mixer.sounder->playSound(L"tone", true), i);
    EXPECT_EQ(mixer.sounder->playSound(L"tone", true), -1);
    mixer.sounder->playMusic(L"tone");
    EXPECT_FALSE(mixer.sounder->isMusicPlaying());
}
