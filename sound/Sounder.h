#pragma once

#include <atomic>
#include <memory>
#include <string>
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
// loading time, the states start and stop the music and the effects by name, and the
// audio device's thread asks it to fill each output buffer.
class Sounder {
public:
    virtual ~Sounder() = default;
    /// Audio thread: fills frameCount interleaved stereo frames at outputs; inputs are not used.
    virtual void process(float* inputs, float* outputs, unsigned long frameCount) = 0;
    /// Main thread, while loading: makes the loader's sound playable under its name.
    virtual void addSound(std::shared_ptr<SoundFileLoader> loader) = 0;
    /// Main thread, while loading: adds a sound decoded ahead (GenericFileSounder::prepare).
    virtual void addPreparedSound(PreparedSound sound) { addSound(std::move(sound.loader)); }

    /// Main thread: fades the current music out and the named sound in, looping; an unknown name is logged.
    virtual void playMusic(const std::wstring& name) = 0;
    /// Main thread: fades the current music out.
    virtual void stopMusic() = 0;
    /// Whether music was started and not stopped since.
    virtual bool isMusicPlaying() const = 0;
    /// Main thread: the music's level, 0..1, kept for music started later too (a paused match turns it down).
    virtual void setMusicLevel(float level) = 0;
    /// Main thread: ducks the music under loud effects for a moment (1 is not ducked); multiplies the level.
    virtual void setMusicDuck(float level) = 0;
    /// Main thread: starts the named sound once at a level (0..1) and place (0 left, 0.5 centre, 1 right);
    /// returns its voice, or -1 when nothing started.
    virtual int playSound(const std::wstring& name, float level, float pan) = 0;
    /// Main thread: whether the voice playSound returned still sounds that effect (not ended, not the music).
    virtual bool isSoundPlaying(int voice) const = 0;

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
