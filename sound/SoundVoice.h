#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "sound/SoundConstants.h"

class SoundFileLoader;

// One playing instance of a sound, either from a decoded array in memory or
// streamed from its loader through a ring of three blocks.
//
// Three threads share a voice without a lock. The main thread sets a voice up only
// while it is idle (fade <= 0) and publishes it by writing fade last; the audio thread
// mixes only voices it sees active; the loader thread refills only blocks whose flag
// the audio thread has raised after reading their last frame, and clears the flag after
// writing. `refilling` closes the one remaining gap: a refill that began while the voice
// was still active must finish before the main thread sets the voice up again.
class SoundVoice {
public:
    SoundVoice() = default;
    SoundVoice(const SoundVoice&) = delete;
    SoundVoice& operator=(const SoundVoice&) = delete;

    /// Main thread, idle voice: starts it streaming from the loader's cached blocks.
    void startStreamed(const std::shared_ptr<SoundFileLoader>& source, bool loops, bool fadeInOut);
    /// Main thread, idle voice: starts it from a decoded stereo array it does not own.
    void startFromMemory(const float* data, int floatCount, const std::wstring& soundName, bool loops, bool fadeInOut);
    /// Main thread, idle voice, before every start (so no start keeps the last sound's level): its level (0..1)
    /// and place (0 left, 0.5 centre, 1 right).
    void setPlacement(float level, float place) {
        volume = level;
        targetVolume.store(level, std::memory_order_relaxed);
        pan = place;
    }
    /// Main thread: fades the voice out, or cuts it on the next buffer when it does not fade.
    void stop();
    /// Main thread: the level (0..1) the voice glides to over a few milliseconds.
    void setTargetVolume(float level) { targetVolume.store(level, std::memory_order_release); }
    /// Whether the voice is playing (its envelope is above zero).
    bool isActive() const { return fade.load(std::memory_order_seq_cst) > 0.0f; }
    /// Main thread: waits until a refill that began before the voice went idle has finished.
    void waitForRefill() const;

    /// Audio thread: adds frameCount frames of this voice to the interleaved stereo output.
    void mix(float* output, unsigned long frameCount);
    /// Loader thread: decodes into every block the audio thread has left, in ring order.
    void refillIfActive();

    const std::wstring& getName() const { return name; }
    float getFade() const { return fade.load(std::memory_order_acquire); }

private:
    void mixMemory(float* output, unsigned long frameCount, float& envelope, bool fadingOutNow, float target);
    void mixStreamed(float* output, unsigned long frameCount, float& envelope, bool fadingOutNow, float target);
    void refill();
    void activate(bool fromCurrentFade);
    bool stepEnvelope(float& envelope, bool fadingOutNow, float target);
    float leftGain() const { return pan < 0.5f ? 1.0f : 2.0f * (1.0f - pan); }
    float rightGain() const { return pan < 0.5f ? 2.0f * pan : 1.0f; }

    // Streamed voices.
    std::shared_ptr<SoundFileLoader> loader;
    std::int64_t streamFrames = 0; // the loader's frame count, kept so the audio thread needs no call
    bool monoSource = false;
    float blocks[sound::kBlockCount][sound::kBlockFloats]; // left unset: most voices never stream
    int currentBlock = 0;
    int frameInBlock = 0;
    std::atomic<bool> blockNeedsRefill[sound::kBlockCount] = {false, false, false};
    int nextRefillBlock = 0; // loader thread: blocks are left, and so refilled, in ring order
    std::atomic<std::int64_t> loaderPosition{0};
    std::atomic<bool> refilling{false};

    // Memory voices.
    const float* samples = nullptr;
    int sampleCount = 0;
    std::wstring name;

    std::int64_t playPosition = 0;
    bool looping = false;
    float volume = 1.0f;
    std::atomic<float> targetVolume{1.0f};
    float pan = 0.5f;
    bool fades = false;
    std::atomic<float> fade{0.0f};
    std::atomic<bool> fadingOut{false};
    std::atomic<bool> cutRequested{false};
};
