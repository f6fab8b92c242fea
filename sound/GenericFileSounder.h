#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "helper/Thread.h"
#include "sound/SoundConstants.h"
#include "sound/SoundVoice.h"
#include "sound/Sounder.h"

// The software mixer: 128 voices over sounds decoded once into memory (short ones)
// or streamed from their loaders (long ones), kept fed by a loader thread of its own.
// Nothing is allocated or locked on the audio thread or the loader thread.
class GenericFileSounder : public Sounder, public Thread {
public:
    /// Builds the voices and, unless told otherwise (tests drive refills by hand), starts the loader thread.
    explicit GenericFileSounder(bool startLoaderThread = true);
    ~GenericFileSounder() override;

    void process(float* inputs, float* outputs, unsigned long frameCount) override;
    void addSound(std::shared_ptr<SoundFileLoader> loader) override;
    void addPreparedSound(PreparedSound sound) override;
    /// Any thread: decodes what the mixer keeps of a sound, converted to `rate` frames per second (the
    /// device's), touching nothing but the loader.
    static PreparedSound prepare(std::shared_ptr<SoundFileLoader> loader, double rate);

    /// Fades the current music out and the named sound in, looping, on a free voice.
    void playMusic(const std::wstring& name) override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return musicVoice >= 0; }
    void setMusicLevel(float level) override;
    float getMusicLevel() const { return musicLevel; }
    void setMusicDuck(float level) override;
    /// Starts the named sound at full level on a free voice; returns the voice, or -1.
    int playSound(const std::wstring& name, bool looping);
    int playSound(const std::wstring& name, float level, float pan) override;
    bool isSoundPlaying(int voice) const override;

    /// The loader thread's body: refills the streamed voices every 62 ms until told to stop.
    bool run() override;
    /// One refill pass over all voices (what the loader thread does each period).
    void refillVoices();

    const SoundVoice& getVoice(int index) const { return voices[static_cast<size_t>(index)]; }
    int getMusicVoice() const { return musicVoice; }
    /// Whether the sound is kept decoded in memory rather than streamed.
    bool isInMemory(const std::wstring& name) const { return memorySounds.count(name) != 0; }

private:
    int startVoice(const std::wstring& name, bool looping, bool fades, float level = 1.0f, float pan = 0.5f);
    int findFreeVoice() const;
    /// Bends every sample above the knee under the ceiling.
    static void limit(float* samples, unsigned long count);
    static void decodeStreamCache(SoundFileLoader& loader);
    static std::vector<float> decodeWhole(SoundFileLoader& loader, std::int64_t frames);
    /// The same sound at another rate: a memory sound converted where it lies, a streamed one decoded again.
    static PreparedSound convertPrepared(PreparedSound sound, double rate);

    std::map<std::wstring, std::shared_ptr<SoundFileLoader>> streamedSounds;
    std::map<std::wstring, std::vector<float>> memorySounds;
    std::array<SoundVoice, sound::kVoiceCount> voices;
    int musicVoice = -1;
    float musicLevel = 1.0f;
    float musicDuck = 1.0f;
    std::atomic<bool> stopRequested{false};
};
