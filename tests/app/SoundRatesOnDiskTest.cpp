// A 440 Hz tone in Ogg Vorbis files at 8000, 22050, 48000 and 96000 Hz, played as an effect
// (a short mono file, kept in memory) and as the music (a long stereo file, streamed), heard
// through SDL's "disk" audio driver with the device at 44100 and at 48000 Hz: every one is
// heard at 440 Hz, whatever the file's rate.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <memory>
#include <string>
#include <vector>

#include "SDL2.0Backend/SDL2.0AudioDevice.h"
#include "SDL2.0Backend/SDL2.0Thread.h"
#include "sound/GenericFileSounder.h"
#include "sound/VorbisfileLoader.h"
#include "tests/support/CountingMixer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Tones.h"
#include "tools/music/OggWriter.h"

namespace {

/// The music is streamed: the mixer's loader thread runs on SDL's threads, as in the game.
void useSdlThreads() {
    static SDL2_0Thread::SDL2_0Creator creator;
    static bool registered = (Thread::addBackendCreator(&creator), true);
    (void)registered;
}

/// Writes a 440 Hz tone of `seconds` at `rate` as an Ogg Vorbis file.
void writeTone(const std::string& path, int rate, double seconds, int channels) {
    music::StereoLoop tone(std::int64_t(rate * seconds));
    for (std::int64_t f = 0; f < tone.frames(); ++f)
        tone.add(f, 0.5f * float(std::sin(2.0 * std::numbers::pi * 440.0 * double(f) / rate)), 0.5f);
    ASSERT_TRUE(music::writeOggVorbis(tone, path, 0.5f, "tone", rate, channels)) << path;
}

/// What the driver wrote, as interleaved stereo samples, with the device asked for `deviceRate`: the
/// folder's "Effect.ogg" alone, then its "Music.ogg" alone.
std::vector<std::int16_t> hear(const TempFolder& temp, int deviceRate) {
    const std::string out = temp.file("out.raw");
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    {
        CountingMixer sound;
        SDL2_0AudioDevice device;
        device.setSampleRate(deviceRate);
        device.setCallback(&sound);
        EXPECT_TRUE(device.start());
        EXPECT_EQ(device.getSampleRate(), deviceRate);
        // As the application does: the mixer learns the rate the device opened at before any sound is added.
        sound.mixer->setSampleRate(device.getSampleRate());
        sound.mixer->addSound(VorbisfileLoader::getCreator()->create(FilePath(temp.wfile("Effect.ogg"))));
        sound.mixer->addSound(VorbisfileLoader::getCreator()->create(FilePath(temp.wfile("Music.ogg"))));
        EXPECT_TRUE(sound.mixer->isInMemory(L"Effect"));
        EXPECT_FALSE(sound.mixer->isInMemory(L"Music"));

        const std::int64_t start = sound.frames.load();
        sound.mixer->playSound(L"Effect", false);
        sound.waitForFrames(start + deviceRate * 9 / 10); // the effect lasts 0.7 s
        const std::int64_t musicFrom = sound.frames.load();
        sound.mixer->playMusic(L"Music");
        sound.waitForFrames(musicFrom + deviceRate * 3 / 2);
        device.stop();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_setenv("SDL_AUDIODRIVER", "", 1);
    const std::string bytes = TempFolder::read(out);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

} // namespace

TEST(SoundRatesOnDisk, AToneAtAnyFileRateIsHeardAt440HzAsEffectAndAsMusic) {
    useSdlThreads();
    for (int deviceRate : {44100, 48000}) {
        for (int fileRate : {8000, 22050, 48000, 96000}) {
            SCOPED_TRACE(testing::Message() << "file at " << fileRate << " Hz, device at " << deviceRate << " Hz");
            TempFolder temp;
            writeTone(temp.file("Effect.ogg"), fileRate, 0.7, 1);
            writeTone(temp.file("Music.ogg"), fileRate, 4.0, 2);
            const std::vector<std::int16_t> heard = hear(temp, deviceRate);
            const size_t frames = heard.size() / 2;
            ASSERT_GT(frames, size_t(deviceRate) * 2);

            // The effect: from the first loud sample, 0.5 s of it (the driver writes silence before the first buffer).
            size_t effectFrom = 0;
            while (effectFrom < frames && std::abs(int(heard[2 * effectFrom])) < 1000) ++effectFrom;
            ASSERT_LT(effectFrom, frames) << "the effect was not heard";
            const size_t effectTo = effectFrom + size_t(deviceRate) / 2;
            for (int channel : {0, 1}) {
                EXPECT_NEAR(tones::measuredFrequency(heard, 2, channel, effectFrom + 1000, effectTo, deviceRate), 440.0,
                            440.0 * 0.005)
                    << "effect, channel " << channel;
            }
            // The music: the file's last 0.6 s, when it has faded in far enough (it starts after the effect).
            EXPECT_LT(effectTo, frames - size_t(deviceRate) * 6 / 10);
            for (int channel : {0, 1}) {
                EXPECT_NEAR(tones::measuredFrequency(heard, 2, channel, frames - size_t(deviceRate) * 6 / 10, frames,
                                                     deviceRate),
                            440.0, 440.0 * 0.005)
                    << "music, channel " << channel;
            }
        }
    }
}
