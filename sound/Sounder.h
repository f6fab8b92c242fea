#pragma once

#include <atomic>
#include <memory>
#include <vector>

class SoundFileLoader;

/// A sound decoded as far as the mixer needs before it plays it: whole (short sounds) or the
/// first blocks in the loader's cache (streamed ones). Made on any thread, added on the main one.
struct PreparedSound {
    std::shared_ptr<SoundFileLoader> loader;
    /// The whole sound as interleaved stereo floats; empty for a streamed sound.
    std::vector<float> whole;
    bool streamed = false;
    /// The rate the sound was decoded at (the loader's, converted): the mixer converts again if its device differs.
    double rate = 0.0;
};

// The mixer as the application and the states see it: sounds are added once at
// loading time, and the audio device's thread asks it to fill each output buffer.
class Sounder {
public:
    virtual ~Sounder() = default;
    /// Audio thread: fills frameCount interleaved stereo frames at outputs; inputs are not used.
    virtual void process(float* inputs, float* outputs, unsigned long frameCount) = 0;
    /// Main thread, while loading: makes the loader's sound playable under its name.
    virtual void addSound(std::shared_ptr<SoundFileLoader> loader) = 0;
    /// Main thread, while loading: adds a sound decoded ahead (GenericFileSounder::prepare).
    virtual void addPreparedSound(PreparedSound sound) { addSound(std::move(sound.loader)); }

    /// The device's format, set by the application; the mixing does not depend on it.
    void setNumChannels(int inputs, int outputs) {
        numInputChannels = inputs;
        numOutputChannels = outputs;
    }
    void setSampleRate(double rate) { sampleRate = rate; }
    int getNumInputChannels() const { return numInputChannels; }
    int getNumOutputChannels() const { return numOutputChannels; }
    double getSampleRate() const { return sampleRate; }

    /// "--mute": the mixer writes silence while muted.
    void setMuted(bool mute) { muted.store(mute, std::memory_order_release); }
    bool isMuted() const { return muted.load(std::memory_order_acquire); }

private:
    int numInputChannels = 0;
    int numOutputChannels = 2;
    double sampleRate = 44100.0;
    std::atomic<bool> muted{false};
};
