// Sounds at other rates than the device's: the converter keeps their pitch and length, leaves
// nothing above the device's highest frequency, loops exactly, and the mixer uses it for sounds
// it decodes and for sounds decoded ahead for another device rate.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "sound/GenericFileSounder.h"
#include "sound/RateConvertingLoader.h"
#include "tests/support/Tones.h"

namespace {

using tones::SineLoader;

/// Reads a loader to its end the way the mixer's loader thread does, a block of 11025 frames at a time;
/// floats the loader does not write keep the value `untouched`.
std::vector<float> readAll(SoundFileLoader& loader, std::int64_t& position, float untouched = 7.0f) {
    std::vector<float> out;
    for (int read = 11025; read == 11025;) {
        std::vector<float> block(2 * 11025, untouched);
        read = loader.read(block.data(), position, int(block.size()), 0);
        out.insert(out.end(), block.begin(), block.begin() + 2 * read);
    }
    return out;
}

/// Mixes `frames` frames in 4096-frame buffers, refilling after each as the loader thread would.
std::vector<float> mix(GenericFileSounder& mixer, std::int64_t frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 0.0f);
    for (std::int64_t at = 0; at < frames; at += 4096) {
        mixer.process(nullptr, out.data() + 2 * at,
                      static_cast<unsigned long>(std::min<std::int64_t>(4096, frames - at)));
        mixer.refillVoices();
    }
    return out;
}

} // namespace

TEST(RateConvertingLoader, ATonePlaysAtItsPitchAndLengthFromAnyRateToEitherDeviceRate) {
    for (double device : {44100.0, 48000.0}) {
        for (double rate : {8000.0, 22050.0, 44100.0, 48000.0, 96000.0}) {
            for (int channels : {1, 2}) {
                SCOPED_TRACE(testing::Message() << rate << " Hz, " << channels << " channel(s), device at " << device);
                const std::int64_t frames = std::int64_t(rate * 1.5);
                auto loader = RateConvertingLoader::atRate(
                    std::make_shared<SineLoader>(L"tone", rate, 440.0, frames, channels), device);
                EXPECT_EQ(loader->getSampleRate(), device);
                EXPECT_EQ(loader->getNumChannels(), channels);
                EXPECT_EQ(loader->getName(), L"tone");
                EXPECT_EQ(loader->getFrameCount(), std::llround(double(frames) * device / rate));

                std::int64_t position = 0;
                const std::vector<float> heard = readAll(*loader, position);
                EXPECT_EQ(int64_t(heard.size() / 2), loader->getFrameCount()) << "every promised frame is read";
                EXPECT_EQ(position, 0) << "the end of the sound sets the position back to its start";
                const size_t from = size_t(device * 0.2), to = size_t(device * 1.3);
                EXPECT_NEAR(tones::measuredFrequency(heard, 2, 0, from, to, device), 440.0, 440.0 * 0.005);
                // The tone passes at its level: nothing at 440 Hz is filtered away.
                EXPECT_NEAR(tones::rms(heard, 2, 0, from, to), SineLoader::kAmplitude / std::sqrt(2.0), 0.01);
                if (channels == 2) {
                    EXPECT_NEAR(tones::measuredFrequency(heard, 2, 1, from, to, device), 440.0, 440.0 * 0.005);
                } else {
                    // A mono sound fills only the left float; the mixer widens it.
                    for (size_t f = 0; f < heard.size() / 2; ++f) ASSERT_EQ(heard[2 * f + 1], 7.0f) << "frame " << f;
                }
            }
        }
    }
}

TEST(RateConvertingLoader, NothingAboveTheDevicesHighestFrequencyFoldsBackIntoWhatIsHeard) {
    struct Case {
        double rate, hertz;
    };
    // Each tone lies above half of 44100 Hz: a converter that only dropped or repeated frames would fold it
    // back to an audible tone; a proper one leaves silence.
    for (const Case& c :
         {Case{96000.0, 23000.0}, Case{96000.0, 30000.0}, Case{96000.0, 45000.0}, Case{48000.0, 23000.0}}) {
        SCOPED_TRACE(testing::Message() << c.hertz << " Hz at " << c.rate << " Hz");
        auto loader = RateConvertingLoader::atRate(
            std::make_shared<SineLoader>(L"high", c.rate, c.hertz, std::int64_t(c.rate)), 44100.0);
        std::int64_t position = 0;
        const std::vector<float> heard = readAll(*loader, position);
        // 80 dB under the tone's level, away from the first and last frames.
        EXPECT_LT(tones::rms(heard, 2, 0, 2000, heard.size() / 2 - 2000), SineLoader::kAmplitude * 1e-4);
    }
}

TEST(RateConvertingLoader, ALoopStartsAgainWithTheSameFramesAndAShortReadMarksTheEnd) {
    auto loader = RateConvertingLoader::atRate(std::make_shared<SineLoader>(L"loop", 22050.0, 440.0, 30000), 44100.0);
    std::int64_t position = 0;
    const std::vector<float> first = readAll(*loader, position);
    ASSERT_EQ(position, 0);
    const std::vector<float> second = readAll(*loader, position);
    EXPECT_EQ(first, second);

    // Reading on from the middle continues the same frames.
    position = 0;
    std::vector<float> halves(first.size(), 0.0f);
    const int half = int(first.size() / 4);
    EXPECT_EQ(loader->read(halves.data(), position, 2 * half, 0), half);
    EXPECT_EQ(position, half);
    EXPECT_EQ(loader->read(halves.data(), position, int(halves.size()) + 2000, half), int(first.size() / 2));
    EXPECT_EQ(position, 0);
    EXPECT_EQ(halves, first);
}

TEST(RateConvertingLoader, ASourceAtARateNoOneCanPlayDecodesNothing) {
    for (double rate : {0.0, -44100.0, 100.0, std::nan("")}) {
        auto loader = RateConvertingLoader::atRate(std::make_shared<SineLoader>(L"odd", rate, 440.0, 1000), 44100.0);
        EXPECT_EQ(loader->getFrameCount(), 0) << rate;
        std::int64_t position = 0;
        float buffer[8] = {};
        EXPECT_EQ(loader->read(buffer, position, 8, 1), 1) << rate;
    }
}

TEST(RateConvertingLoader, TheMixerHearsSoundsAtTheDevicesRateWhetherDecodedThereOrAhead) {
    // Short sounds are kept in memory and long ones streamed; either may have been decoded ahead for
    // the rate the device was asked for (44100 Hz) when it opened at 48000 Hz.
    struct Case {
        const wchar_t* how;
        double fileRate;
        std::int64_t frames;
        bool decodedAhead;
    };
    for (const Case& c : {Case{L"effect", 22050.0, 22050, false}, Case{L"music", 22050.0, 66150, false},
                          Case{L"effect", 96000.0, 96000, true}, Case{L"music", 96000.0, 288000, true},
                          Case{L"effect", 44100.0, 44100, true}, Case{L"music", 44100.0, 132300, true}}) {
        SCOPED_TRACE(testing::Message() << c.how << " at " << c.fileRate << (c.decodedAhead ? ", decoded ahead" : ""));
        auto mixerOnHeap = std::make_shared<GenericFileSounder>(false); // 32 MB of voices
        GenericFileSounder& mixer = *mixerOnHeap;
        mixer.setSampleRate(48000.0);
        auto file = std::make_shared<SineLoader>(L"tone", c.fileRate, 440.0, c.frames);
        if (c.decodedAhead)
            mixer.addPreparedSound(GenericFileSounder::prepare(file, 44100.0));
        else
            mixer.addSound(file);
        const bool streamed = std::wstring(c.how) == L"music";
        EXPECT_EQ(mixer.isInMemory(L"tone"), !streamed);
        if (streamed)
            mixer.playMusic(L"tone");
        else
            mixer.playSound(L"tone", false);
        // The music fades in over 100000 frames: it is measured after it has become loud enough.
        const std::vector<float> out = mix(mixer, 48000 * 3 / 2 + 30000);
        const size_t from = streamed ? 30000 : 4800, to = from + 48000;
        EXPECT_NEAR(tones::measuredFrequency(out, 2, 0, from, to, 48000.0), 440.0, 440.0 * 0.005);
        if (!streamed) {
            // The effect lasts as long as its file: one second at 48000 Hz.
            EXPECT_GT(tones::rms(out, 2, 0, 47000, 47990), 0.1);
            EXPECT_EQ(tones::rms(out, 2, 0, 48010, 60000), 0.0);
        }
    }
}
