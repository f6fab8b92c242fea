/*
 * Mixes one voice into the audio thread's output, either from an array in memory or from a ring of
 * three blocks that the loader thread refills. The main thread's start methods first wait out any
 * refill, reset the voice's state, and then publish it through activate, which writes fade last;
 * mix reads fade first and skips the voice while it is at or below zero. Each streamed block
 * passes between the threads by its blockNeedsRefill flag: the audio thread raises it after
 * playing the block's last frame, and refill writes the block and then clears it, both going round
 * the ring in order. The envelope and volume move one step a frame in stepEnvelope, and an
 * envelope stored at zero marks the voice idle again.
 */
#include "sound/SoundVoice.h"

#include <algorithm>
#include <thread>

#include "sound/SoundFileLoader.h"

using namespace sound;

// Pairs with the seq_cst store at the start of refillIfActive, so a refill that saw the voice
// active is finished before its fields change.
void SoundVoice::waitForRefill() const {
    while (refilling.load(std::memory_order_seq_cst)) std::this_thread::yield();
}

void SoundVoice::startStreamed(const std::shared_ptr<SoundFileLoader>& source, bool loops, bool fadeInOut) {
    waitForRefill();
    // A sampleCount of zero sends mix to mixStreamed.
    samples = nullptr;
    sampleCount = 0;
    loader = source;
    streamFrames = source->getFrameCount();
    monoSource = source->getNumChannels() < 2;
    // The loader's cache must hold kBlockCount blocks of at most kBlockFloats floats each; every
    // flag is cleared, so the ring starts full.
    for (int b = 0; b < kBlockCount; ++b) {
        const std::vector<float>& cached = source->cache[static_cast<size_t>(b)];
        std::copy(cached.begin(), cached.end(), blocks[b]);
        blockNeedsRefill[b].store(false, std::memory_order_relaxed);
    }
    currentBlock = 0;
    frameInBlock = 0;
    nextRefillBlock = 0;
    // The loader continues after the cached frames, e.g. at frame 33075 with three blocks of
    // 11025.
    loaderPosition.store(kCachedFrames, std::memory_order_relaxed);
    playPosition = 0;
    looping = loops;
    fades = fadeInOut;
    activate(false);
}

// data must hold floatCount interleaved stereo floats and stay alive while the voice plays.
void SoundVoice::startFromMemory(const float* data, int floatCount, const std::wstring& soundName, bool loops,
                                 bool fadeInOut) {
    waitForRefill();
    loader.reset();
    streamFrames = 0;
    sampleCount = floatCount;
    samples = data;
    name = soundName;
    loaderPosition.store(0, std::memory_order_relaxed);
    playPosition = 0;
    looping = loops;
    fades = fadeInOut;
    activate(true);
}

void SoundVoice::activate(bool fromCurrentFade) {
    // Clears a cut left over from an earlier stop, so the new sound is not cut on its first
    // buffer.
    cutRequested.store(false, std::memory_order_relaxed);
    if (!fades) {
        fade.store(1.0f, std::memory_order_seq_cst);
        return;
    }
    fadingOut.store(false, std::memory_order_relaxed);
    // An idle voice's envelope may sit a hair below zero after its fade-out.
    float start = fromCurrentFade ? std::max(0.0f, fade.load(std::memory_order_relaxed)) + kFadeStep : kFadeStep;
    fade.store(start, std::memory_order_seq_cst); // last: publishes everything above
}

// mix reads both flags once per buffer, so the fade-out or the cut begins on the next buffer.
void SoundVoice::stop() {
    if (fades)
        fadingOut.store(true, std::memory_order_release);
    else
        cutRequested.store(true, std::memory_order_release);
}

// Each frame moves the envelope by kFadeStep and the volume by kVolumeStep towards target, e.g.
// from 0.5 to 0.8 in 300 frames; returns false once a fade-out reaches zero, which ends the mix
// loop.
bool SoundVoice::stepEnvelope(float& envelope, bool fadingOutNow, float target) {
    if (fadingOutNow) {
        envelope -= kFadeStep;
        if (envelope <= 0.0f) {
            envelope = 0.0f;
            return false;
        }
    } else if (envelope < 1.0f) {
        envelope = std::min(1.0f, envelope + kFadeStep);
    }
    if (volume != target) {
        volume = volume < target ? std::min(target, volume + kVolumeStep) : std::max(target, volume - kVolumeStep);
    }
    return true;
}

void SoundVoice::mix(float* output, unsigned long frameCount) {
    // Works on a local copy of the envelope and stores it back once per buffer.
    float envelope = fade.load(std::memory_order_acquire);
    if (envelope <= 0.0f) return;
    if (cutRequested.load(std::memory_order_acquire)) {
        // A fade of zero makes the voice idle, so the main thread may set it up again.
        fade.store(0.0f, std::memory_order_seq_cst);
        return;
    }
    const bool fadingOutNow = fadingOut.load(std::memory_order_acquire);
    const float target = targetVolume.load(std::memory_order_acquire);
    if (sampleCount > 0)
        mixMemory(output, frameCount, envelope, fadingOutNow, target);
    else if (loader)
        mixStreamed(output, frameCount, envelope, fadingOutNow, target);
    else
        envelope = 0.0f; // nothing to read: a sound without frames never plays
    fade.store(envelope, std::memory_order_seq_cst);
}

void SoundVoice::mixMemory(float* output, unsigned long frameCount, float& envelope, bool fadingOutNow, float target) {
    const float left = kMixGain * leftGain();
    const float right = kMixGain * rightGain();
    // An odd trailing float is never read: 11 floats give 5 frames.
    const std::int64_t endFrame = sampleCount / 2;
    for (unsigned long i = 0; i < frameCount; ++i) {
        const float* frame = samples + 2 * playPosition;
        const float gain = envelope * volume;
        output[2 * i] += frame[0] * gain * left;
        output[2 * i + 1] += frame[1] * gain * right;
        ++playPosition;
        // The frame on which the fade-out ends has already been added.
        if (!stepEnvelope(envelope, fadingOutNow, target)) return;
        // A one-shot voice zeroes its envelope at the end; a looping one wraps to frame 0 within
        // the same buffer.
        if (playPosition >= endFrame) {
            if (!looping) {
                envelope = 0.0f;
                return;
            }
            playPosition = 0;
        }
    }
}

void SoundVoice::mixStreamed(float* output, unsigned long frameCount, float& envelope, bool fadingOutNow,
                             float target) {
    const float left = kMixGain * leftGain();
    const float right = kMixGain * rightGain();
    // A block still waiting for its refill is not read (the loader may be writing it): it
    // plays as silence. Seeing the flag clear makes the loader's writes to the block visible.
    bool blockReady = !blockNeedsRefill[currentBlock].load(std::memory_order_acquire);
    for (unsigned long i = 0; i < frameCount; ++i) {
        if (blockReady) {
            const float* frame = blocks[currentBlock] + 2 * frameInBlock;
            const float gain = envelope * volume;
            output[2 * i] += frame[0] * gain * left;
            output[2 * i + 1] += frame[1] * gain * right;
        }
        ++frameInBlock;
        ++playPosition;
        if (!stepEnvelope(envelope, fadingOutNow, target)) return;
        if (playPosition >= streamFrames) {
            if (!looping) {
                // The rest of the current block is left unread and its flag stays clear, so the
                // loader does not refill it.
                envelope = 0.0f;
                return;
            }
            // The loader wraps to frame 0 inside the block it is filling, so the
            // beginning of the sound follows in the same block.
            playPosition = 0;
        }
        // Raising the flag hands the finished block to the loader. The next block's flag is read
        // only here, so a block that is not yet ready stays silent until the next buffer reads its
        // flag again.
        if (frameInBlock == kBlockFrames) {
            blockNeedsRefill[currentBlock].store(true, std::memory_order_release); // after its last frame
            frameInBlock = 0;
            currentBlock = (currentBlock + 1) % kBlockCount;
            blockReady = !blockNeedsRefill[currentBlock].load(std::memory_order_acquire);
        }
    }
}

void SoundVoice::refillIfActive() {
    // The flag is raised before fade is read, both seq_cst: either the main thread sees refilling
    // and waits, or this thread sees the voice idle and skips it.
    refilling.store(true, std::memory_order_seq_cst);
    if (fade.load(std::memory_order_seq_cst) > 0.0f && loader) refill();
    refilling.store(false, std::memory_order_release);
}

// Stops at the first block still in use; because the audio thread frees blocks in ring order, no
// later block is free either.
void SoundVoice::refill() {
    for (int k = 0; k < kBlockCount; ++k) {
        const int b = nextRefillBlock;
        if (!blockNeedsRefill[b].load(std::memory_order_acquire)) return;
        float* block = blocks[b];
        std::int64_t position = loaderPosition.load(std::memory_order_relaxed);
        int reached = loader->read(block, position, kBlockFloats, 0);
        // A short read means the file ended or failed, and read has reset position to 0.
        if (reached < kBlockFrames) {
            if (looping) {
                // Carry on from the start of the sound in the same block.
                while (reached < kBlockFrames) {
                    position = 0;
                    int more = loader->read(block, position, kBlockFloats, reached);
                    if (more == reached) break; // nothing decodes: leave silence rather than spin
                    reached = more;
                }
            } else if (fades) {
                fadingOut.store(true, std::memory_order_release);
            }
            // Zeroes the unfilled tail so that it plays silence instead of the previous sound's
            // frames.
            std::fill(block + 2 * reached, block + kBlockFloats, 0.0f);
        }
        // Mono loaders fill only the left float of each frame; this covers the frames that were
        // decoded.
        if (monoSource) SoundFileLoader::widenMonoToStereo(block, reached);
        loaderPosition.store(position, std::memory_order_release);
        blockNeedsRefill[b].store(false, std::memory_order_release); // after writing the block
        nextRefillBlock = (b + 1) % kBlockCount;
    }
}
