#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "sound/SoundFileLoader.h"

// Sine tones for the rate tests: a loader that computes one at any rate, and the pitch
// measured back from what was heard.
namespace tones {

/// A sine at `frequency` Hz and half of full scale, `frames` long at `rate` frames per second;
/// it reads like the Ogg loader (from `position` to the buffer's end, position 0 at the end).
class SineLoader : public SoundFileLoader {
public:
    SineLoader(std::wstring soundName, double rate, double frequency, std::int64_t frames, int channelCount = 2)
        : name(std::move(soundName)), sampleRate(rate), hertz(frequency), frameCount(frames), channels(channelCount) {}

    static constexpr float kAmplitude = 0.5f;
    float at(std::int64_t frame) const {
        return kAmplitude * float(std::sin(2.0 * std::numbers::pi * hertz * double(frame) / sampleRate));
    }
    int read(float* buffer, std::int64_t& position, int maxFloats, int startFrame) override {
        int frame = startFrame;
        while (frame < maxFloats / 2) {
            if (position >= frameCount) {
                position = 0;
                return frame;
            }
            buffer[2 * frame] = at(position);
            if (channels >= 2) buffer[2 * frame + 1] = -at(position);
            ++frame;
            ++position;
        }
        return frame;
    }
    std::int64_t getFrameCount() const override { return frameCount; }
    double getSampleRate() const override { return sampleRate; }
    int getNumChannels() const override { return channels; }
    std::wstring getName() const override { return name; }

private:
    std::wstring name;
    double sampleRate, hertz;
    std::int64_t frameCount;
    int channels;
};

/// The pitch of a tone in samples [from, to) of one channel of interleaved audio (`stride` values a
/// frame) at `rate`: rising zero crossings, placed between samples, counted over the time they span.
/// 0 when fewer than two crossings are found.
template <typename Sample>
double measuredFrequency(const std::vector<Sample>& interleaved, int stride, int channel, std::size_t from,
                         std::size_t to, double rate) {
    double first = -1.0, last = -1.0;
    int crossings = 0;
    to = std::min(to, interleaved.size() / std::size_t(stride));
    for (std::size_t i = std::max<std::size_t>(from, 1); i < to; ++i) {
        const double before = double(interleaved[(i - 1) * stride + channel]);
        const double now = double(interleaved[i * stride + channel]);
        if (!(before < 0.0 && now >= 0.0)) continue;
        const double at = double(i - 1) + before / (before - now);
        if (first < 0.0) first = at;
        last = at;
        ++crossings;
    }
    return crossings < 2 ? 0.0 : double(crossings - 1) * rate / (last - first);
}

/// The root mean square of one channel over samples [from, to).
template <typename Sample>
double rms(const std::vector<Sample>& interleaved, int stride, int channel, std::size_t from, std::size_t to) {
    double sum = 0.0;
    to = std::min(to, interleaved.size() / std::size_t(stride));
    for (std::size_t i = from; i < to; ++i)
        sum += double(interleaved[i * stride + channel]) * interleaved[i * stride + channel];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

} // namespace tones
