#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The instruments of the game's music. Everything renders into a circular stereo
// buffer: a note that rings past the end continues at the start, so the track loops
// without a seam.
namespace music {

constexpr int kSampleRate = 44100;

/// Two channels of one loop; indices wrap around its length.
struct StereoLoop {
    explicit StereoLoop(std::int64_t frames) : left(std::size_t(frames), 0.0f), right(std::size_t(frames), 0.0f) {}
    std::int64_t frames() const { return std::int64_t(left.size()); }
    /// Adds one frame at `frame` (wrapped), placed by pan (0 left, 0.5 centre, 1 right).
    void add(std::int64_t frame, float value, float pan) {
        std::size_t i = std::size_t(frame % frames());
        left[i] += value * (pan < 0.5f ? 1.0f : 2.0f * (1.0f - pan));
        right[i] += value * (pan < 0.5f ? 2.0f * pan : 1.0f);
    }
    std::vector<float> left, right;
};

/// A reproducible white-noise source (xorshift), one per drum hit.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 1u) {}
    /// A value in [-1, 1].
    float next() {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        return float(state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state;
};

float midiToHz(float note);

/// Where a note goes: start frame, length in frames, loudness and pan.
struct Placement {
    std::int64_t start = 0;
    std::int64_t length = 0;
    float gain = 1.0f;
    float pan = 0.5f;
};

void renderKick(StereoLoop& out, const Placement& at);
void renderSnare(StereoLoop& out, const Placement& at, std::uint32_t seed);
/// A closed hat, or an open one that rings longer.
void renderHat(StereoLoop& out, const Placement& at, bool open, std::uint32_t seed);
/// A filtered saw with a sub-octave sine; the filter opens at each note.
void renderBass(StereoLoop& out, const Placement& at, int note);
/// Two detuned pulse waves with delayed vibrato.
void renderLead(StereoLoop& out, const Placement& at, int note);
/// A short plucked square for the arpeggios.
void renderPluck(StereoLoop& out, const Placement& at, int note);

} // namespace music
