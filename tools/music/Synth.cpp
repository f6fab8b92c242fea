/*
 * Synthesises the music's instruments sample by sample and adds them into a StereoLoop. Oscillator
 * phases are counted in cycles and kept in [0, 1), advancing by step = frequency / sample rate;
 * the saw and pulse subtract a polyBLEP correction at each jump. Each render function runs over a
 * fixed length, or the note's length plus a release tail, from the Placement's start. It shapes
 * the raw wave with one-pole low-pass filters and envelopes and adds every frame through
 * StereoLoop::add with the placement's gain and pan. The drums take a seed so each hit's noise can
 * be reproduced.
 */
#include "tools/music/Synth.h"

#include <algorithm>
#include <cmath>

namespace music {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kDt = 1.0f / kSampleRate;

/// Smooths the jump of a naive waveform at phase 0 (band-limited step, two samples wide).
double polyBlep(double phase, double step) {
    // Just after the wrap, t runs from 0 to 1 and the result rises from -1 to 0; just before it
    // (next branch), t runs from -1 to 0 and the result is (t+1)², rising from 0 to 1, so a jump
    // of 2 is spread over two samples.
    if (phase < step) {
        double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double saw(double phase, double step) {
    return 2.0 * phase - 1.0 - polyBlep(phase, step);
}

double pulse(double phase, double step, double duty) {
    // With duty 0.25 the wave is 1.5 for a quarter cycle and -0.5 for the rest, averaging 0.
    double value = (phase < duty ? 1.0 : -1.0) - (2.0 * duty - 1.0); // without its DC offset
    // The rising edge sits at phase 0; shifting the phase by 1 - duty moves the falling edge to 0,
    // so the same correction applies there with the opposite sign.
    return value + polyBlep(phase, step) - polyBlep(std::fmod(phase + 1.0 - duty, 1.0), step);
}

/// Attack, decay to a sustain level, release after the note's length.
float envelope(float t, float noteSeconds, float attack, float decay, float sustain, float release) {
    float level;
    // Linear attack to 1; after it, an exponential with time constant decay settles towards
    // sustain.
    if (t < attack)
        level = t / attack;
    else
        level = sustain + (1.0f - sustain) * std::exp(-(t - attack) / decay);
    // After the note ends, a linear fade reaches silence release seconds later and is clamped at
    // 0.
    if (t > noteSeconds) level *= std::max(0.0f, 1.0f - (t - noteSeconds) / release);
    return level;
}

/// A one-pole low-pass filter.
struct LowPass {
    float state = 0.0f;
    float process(float input, float cutoffHz) {
        // For 1000 Hz, a = 1 - exp(-2π·1000/44100) ≈ 0.133 of the gap to the input per sample.
        float a = 1.0f - std::exp(-float(kTwoPi) * cutoffHz * kDt);
        state += a * (input - state);
        return state;
    }
};

} // namespace

float midiToHz(float note) {
    // MIDI 69 is 440 Hz and each 12 notes is an octave, so 57 gives 220 Hz.
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

void renderKick(StereoLoop& out, const Placement& at) {
    // A fixed 0.35 s (15435 frames); at.length is not used.
    const int frames = int(0.35f * kSampleRate);
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        float t = i * kDt;
        // The pitch falls from 155 Hz towards 45 Hz.
        float hz = 45.0f + 110.0f * std::exp(-t * 32.0f); // the pitch drop is the punch
        phase += kTwoPi * hz * kDt;
        // A click that fades linearly over the first 90 frames, at 3.1 times the body's phase.
        float click = i < 90 ? 0.35f * (1.0f - i / 90.0f) : 0.0f;
        float value = float(std::sin(phase)) * std::exp(-t * 8.0f) + click * float(std::sin(phase * 3.1));
        out.add(at.start + i, value * at.gain, at.pan);
    }
}

void renderSnare(StereoLoop& out, const Placement& at, std::uint32_t seed) {
    const int frames = int(0.22f * kSampleRate);
    Noise noise(seed);
    float previous = 0.0f;
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        float t = i * kDt;
        float white = noise.next();
        float bright = white - 0.6f * previous; // tilt the noise towards the top
        previous = white;
        // The body glides from 190 Hz down to 160 Hz over the first 50 ms, where t·20 reaches 1.
        phase += kTwoPi * (190.0f - 30.0f * std::min(1.0f, t * 20.0f)) * kDt;
        float body = 0.55f * float(std::sin(phase)) * std::exp(-t * 28.0f);
        float value = body + 0.55f * bright * std::exp(-t * 16.0f);
        out.add(at.start + i, value * at.gain, at.pan);
    }
}

void renderHat(StereoLoop& out, const Placement& at, bool open, std::uint32_t seed) {
    const float decay = open ? 11.0f : 55.0f;
    const int frames = int((open ? 0.32f : 0.07f) * kSampleRate);
    Noise noise(seed);
    float a = 0.0f, b = 0.0f;
    for (int i = 0; i < frames; ++i) {
        float white = noise.next();
        // x[n] - 2x[n-1] + x[n-2], with a and b holding the last two inputs, cancels slow changes.
        float high = white - 2.0f * a + b; // second difference: only the hiss is left
        b = a, a = white;
        out.add(at.start + i, 0.5f * high * std::exp(-i * kDt * decay) * at.gain, at.pan);
    }
}

void renderBass(StereoLoop& out, const Placement& at, int note) {
    const float seconds = at.length * kDt;
    // Twenty extra milliseconds cover the 0.02 s release passed to the envelope below.
    const int frames = int(at.length + 0.02f * kSampleRate);
    const double step = midiToHz(float(note)) * kDt;
    double phase = 0.0, subPhase = 0.0;
    LowPass filter1, filter2;
    for (int i = 0; i < frames; ++i) {
        float t = i * kDt;
        // subPhase advances at half the step, one octave below the saw.
        float raw = float(saw(phase, step)) + 0.6f * float(std::sin(kTwoPi * subPhase));
        // The cutoff falls from 2380 Hz towards 180 Hz; the second pole sits 1.5 times higher.
        float cutoff = 180.0f + 2200.0f * std::exp(-t * 14.0f);
        float value = filter2.process(filter1.process(raw, cutoff), cutoff * 1.5f);
        float level = envelope(t, seconds, 0.003f, 0.12f, 0.75f, 0.02f);
        out.add(at.start + i, value * level * at.gain, at.pan);
        // Keeping the phase in [0, 1) is what the polyBLEP range checks assume.
        phase = std::fmod(phase + step, 1.0);
        subPhase = std::fmod(subPhase + step * 0.5, 1.0);
    }
}

void renderLead(StereoLoop& out, const Placement& at, int note) {
    const float seconds = at.length * kDt;
    // Eighty extra milliseconds cover the 0.07 s release.
    const int frames = int(at.length + 0.08f * kSampleRate);
    const float hz = midiToHz(float(note));
    // phaseB starts at 0.3, so the two waves' edges do not coincide.
    double phaseA = 0.0, phaseB = 0.3;
    LowPass tone;
    for (int i = 0; i < frames; ++i) {
        float t = i * kDt;
        // Vibrato starts at 150 ms, deepens over 250 ms to ±0.25 semitone, and runs at 5.5 Hz.
        float vibrato =
            t > 0.15f ? 0.25f * std::min(1.0f, (t - 0.15f) * 4.0f) * std::sin(float(kTwoPi) * 5.5f * t) : 0.0f;
        double stepA = hz * std::pow(2.0f, vibrato / 12.0f) * kDt;
        // A ratio of 1.004 is about 7 cents.
        double stepB = stepA * 1.004; // a few cents sharp: the chorus
        float raw = 0.55f * float(pulse(phaseA, stepA, 0.25)) + 0.45f * float(pulse(phaseB, stepB, 0.5));
        float value = tone.process(raw, 4200.0f);
        float level = envelope(t, seconds, 0.005f, 0.1f, 0.7f, 0.07f);
        out.add(at.start + i, value * level * at.gain, at.pan);
        phaseA = std::fmod(phaseA + stepA, 1.0);
        phaseB = std::fmod(phaseB + stepB, 1.0);
    }
}

void renderPluck(StereoLoop& out, const Placement& at, int note) {
    // Fifty extra milliseconds let the exponential decay ring past the note.
    const int frames = int(at.length + 0.05f * kSampleRate);
    const double step = midiToHz(float(note)) * kDt;
    double phase = 0.0;
    LowPass tone;
    for (int i = 0; i < frames; ++i) {
        float t = i * kDt;
        // The filter closes from 4500 Hz towards 1500 Hz.
        float value = tone.process(float(pulse(phase, step, 0.5)), 1500.0f + 3000.0f * std::exp(-t * 30.0f));
        out.add(at.start + i, value * std::exp(-t * 16.0f) * at.gain, at.pan);
        phase = std::fmod(phase + step, 1.0);
    }
}

} // namespace music
