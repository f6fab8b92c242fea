#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "sound/SoundFileLoader.h"

// A loader over a generated signal whose every frame is told apart by its value:
// left(f) = (f + 1) / 2^18 and right(f) = -left(f), exact in float for the lengths used.
// It reads like the Ogg loader: from `position` up to the buffer's end, and at the end
// of the sound it sets `position` to 0 and returns the frame reached.
class SyntheticSoundLoader : public SoundFileLoader {
public:
    SyntheticSoundLoader(std::wstring soundName, std::int64_t frames, int channelCount = 2)
        : name(std::move(soundName)), frameCount(frames), channels(channelCount) {}

    static float left(std::int64_t frame) { return float(frame + 1) / 262144.0f; }
    static float right(std::int64_t frame) { return -left(frame); }

    int read(float* buffer, std::int64_t& position, int maxFloats, int startFrame) override {
        reads.fetch_add(1, std::memory_order_relaxed);
        int frame = startFrame;
        while (frame < maxFloats / 2) {
            if (position >= frameCount) {
                position = 0;
                return frame;
            }
            buffer[2 * frame] = left(position);
            if (channels >= 2) buffer[2 * frame + 1] = right(position);
            ++frame;
            ++position;
        }
        return frame;
    }
    std::int64_t getFrameCount() const override { return frameCount; }
    double getSampleRate() const override { return 44100.0; }
    int getNumChannels() const override { return channels; }
    std::wstring getName() const override { return name; }
    void closeDecoder() override { decoderClosed = true; }

    std::atomic<int> reads{0};
    bool decoderClosed = false;

private:
    std::wstring name;
    std::int64_t frameCount;
    int channels;
};
