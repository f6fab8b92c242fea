/*
 * Renders the game's one-shot sound effects as mono float buffers at kSampleRate. renderEffect
 * maps each Effect to a recipe, either one of the shared generators (shot, boom, partials, sting)
 * or a dedicated loop. Each recipe starts from a silent buffer of fixed length and sums
 * oscillators and filtered, seeded noise shaped by attackDecay envelopes. It ends with level,
 * which scales the result to a chosen peak and fades out the last samples. Oscillator, LowPass and
 * BandPass keep per-sample state, so every voice owns its own instances, and fixed seeds make the
 * output identical from run to run.
 */
#include "tools/sfx/Effects.h"

#include "tools/music/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sfx {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kDt = 1.0f / kSampleRate;

using music::midiToHz;

// Notes of A minor used below (MIDI numbers).
constexpr float A2 = 45, E3 = 52, A3 = 57, C4 = 60, E4 = 64, G4 = 67, A4 = 69, B4 = 71, C5 = 72, D5 = 74, E5 = 76,
                F4 = 65, A5 = 81, C6 = 84, E6 = 88, A6 = 93, C7 = 96, E7 = 100;

// The music's noise source: reproducible, so every build writes the same files.
using music::Noise;

/// A one-pole low-pass filter.
struct LowPass {
    float state = 0.0f;
    float process(float input, float cutoffHz) {
        // The same one-pole form as the music's filter, but with the cutoff capped at 18 kHz.
        const float a = 1.0f - std::exp(-float(kTwoPi) * std::min(cutoffHz, 18000.0f) * kDt);
        state += a * (input - state);
        return state;
    }
};

/// A state-variable band-pass: noise through it becomes a pitched hiss.
struct BandPass {
    float low = 0.0f, band = 0.0f;
    float process(float input, float centreHz, float q) {
        // f = 2·sin(π·centre/fs), so 2400 Hz gives f ≈ 0.34. The band output is returned, and a
        // larger q feeds less of it back, giving a narrower, longer ring.
        const float f = 2.0f * std::sin(float(kTwoPi) * 0.5f * std::min(centreHz, 12000.0f) * kDt);
        const float high = input - low - band / q;
        band += f * high;
        low += f * band;
        return band;
    }
};

/// A free-running oscillator whose frequency may change every sample.
struct Oscillator {
    double phase = 0.0;
    // Each wave advances before reading, so the first sample is already one step past phase 0.
    float sine(float frequency) {
        advance(frequency);
        return float(std::sin(kTwoPi * phase));
    }
    /// A rounded square: bright but without the harsh edges of a naive one.
    float square(float frequency) {
        advance(frequency);
        // tanh of a sine scaled by 4 flattens the crests towards ±1 while keeping the edges
        // smooth.
        return std::tanh(4.0f * float(std::sin(kTwoPi * phase)));
    }
    /// A soft saw from its first harmonics.
    float saw(float frequency) {
        advance(frequency);
        float value = 0.0f;
        // The first six terms of a saw's Fourier series, with harmonic k at 1/k.
        for (int k = 1; k <= 6; ++k) value += float(std::sin(kTwoPi * phase * k)) / float(k);
        return 0.55f * value;
    }
    // The phase accumulates whatever frequency each call passes, so pitch glides stay continuous.
    void advance(float frequency) { phase = std::fmod(phase + double(frequency) * kDt, 1.0); }
};

/// A linear attack, then exponential decay with the given time constant.
float attackDecay(float t, float attack, float decay) {
    // The envelope peaks at 1 when t equals attack; one decay later it is about 0.37.
    return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

std::vector<float> silence(float seconds) {
    // The length is truncated, so 0.12 s gives 5292 samples.
    return std::vector<float>(static_cast<std::size_t>(seconds * kSampleRate), 0.0f);
}

/// Scales the effect to the given peak and fades its last 5 ms so no click ends it.
void level(std::vector<float>& samples, float peak) {
    float highest = 0.0f;
    for (float s : samples) highest = std::max(highest, std::fabs(s));
    // An all-zero buffer is returned unchanged, which avoids dividing by zero.
    if (highest <= 0.0f) return;
    const float scale = peak / highest;
    // 220 samples is about 5 ms. A buffer shorter than that fades over its whole length, and the
    // last sample always ends at 0.
    const std::size_t tail = std::min<std::size_t>(samples.size(), 220);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::size_t fromEnd = samples.size() - 1 - i;
        const float fadeOut = fromEnd < tail ? float(fromEnd) / float(tail) : 1.0f;
        samples[i] *= scale * fadeOut;
    }
}

/// A shot: a falling tone over a puff of noise. Soft attack so a burst does not tire the ear.
std::vector<float> shot(float note, float drop, float seconds, float noiseShare, float secondNote, std::uint32_t seed) {
    auto out = silence(seconds);
    Oscillator tone, upper;
    Noise noise(seed);
    LowPass puff;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) * kDt;
        // The pitch drops linearly in semitones, so drop 12 ends an octave down at t = seconds.
        const float bend = std::pow(2.0f, -drop * std::min(1.0f, t / seconds) / 12.0f);
        float value = tone.square(midiToHz(note) * bend) * attackDecay(t, 0.004f, seconds * 0.3f);
        // secondNote 0 means no upper voice.
        if (secondNote > 0.0f)
            value += 0.6f * upper.square(midiToHz(secondNote) * bend) * attackDecay(t, 0.004f, seconds * 0.25f);
        // A 20 ms noise puff; the factor 3 makes up for what the low-pass removes.
        value += noiseShare * puff.process(noise.next(), 5000.0f) * attackDecay(t, 0.002f, 0.02f) * 3.0f;
        out[i] = value;
    }
    level(out, 0.5f);
    return out;
}

/// A low explosion: a falling sine thump under noise whose brightness closes with time.
std::vector<float> boom(float seconds, float startHz, float endHz, float brightness, std::uint32_t seed, float peak) {
    auto out = silence(seconds);
    Oscillator body;
    Noise noise(seed);
    LowPass rumble1, rumble2;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) * kDt;
        // The pitch slides exponentially from startHz towards endHz.
        const float pitch = endHz + (startHz - endHz) * std::exp(-t * 9.0f);
        const float thump = body.sine(pitch) * attackDecay(t, 0.003f, seconds * 0.35f);
        // The noise cutoff closes from 150 Hz + brightness down towards 150 Hz.
        const float cutoff = 150.0f + brightness * std::exp(-t * 7.0f);
        const float crackle = rumble2.process(rumble1.process(noise.next(), cutoff), cutoff * 1.3f);
        out[i] = thump + 2.2f * crackle * attackDecay(t, 0.002f, seconds * 0.3f);
    }
    level(out, peak);
    return out;
}

/// A few sine partials with their own decays: bells, clanks, sparkles.
struct Partial {
    float start;     ///< seconds
    float frequency; ///< Hz
    float gain;
    float decay; ///< seconds
};
std::vector<float> partials(float seconds, std::initializer_list<Partial> list, float attack, float peak) {
    auto out = silence(seconds);
    for (const Partial& p : list) {
        Oscillator osc;
        // Each partial starts at p.start and rings to the end of the buffer, with t measured from
        // its own start.
        for (std::size_t i = std::size_t(p.start * kSampleRate); i < out.size(); ++i) {
            const float t = float(i) * kDt - p.start;
            out[i] += p.gain * osc.sine(p.frequency) * attackDecay(t, attack, p.decay);
        }
    }
    level(out, peak);
    return out;
}

/// A short melody of rounded squares, each note ringing on under the next.
std::vector<float> sting(std::initializer_list<std::pair<float, float>> notes, float seconds, float peak) {
    auto out = silence(seconds);
    for (const auto& [start, note] : notes) {
        Oscillator a, b;
        LowPass tone;
        // Each note gets fresh oscillators and a fresh filter and rings to the buffer's end, so
        // later notes layer over earlier ones; equal starts make a chord, as in the last three
        // notes of WinSting at 0.36 s.
        for (std::size_t i = std::size_t(start * kSampleRate); i < out.size(); ++i) {
            const float t = float(i) * kDt - start;
            const float raw = 0.6f * a.square(midiToHz(note)) + 0.4f * b.saw(midiToHz(note) * 1.005f);
            out[i] += tone.process(raw, 1200.0f + 4000.0f * std::exp(-t * 8.0f)) * attackDecay(t, 0.006f, 0.35f);
        }
    }
    level(out, peak);
    return out;
}

std::vector<float> wallHit() {
    auto out = silence(0.09f);
    Noise noise(11);
    BandPass ring;
    Oscillator tick;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) * kDt;
        // Band-passed noise ringing at 2400 Hz, plus a 10 ms sine tick.
        out[i] = ring.process(noise.next(), 2400.0f, 3.0f) * attackDecay(t, 0.001f, 0.018f) +
                 0.4f * tick.sine(midiToHz(E6)) * attackDecay(t, 0.001f, 0.01f);
    }
    level(out, 0.3f);
    return out;
}

std::vector<float> tankHit() {
    // The ratios 2.76 and 5.4 are not whole numbers, so the partials sound metallic; this first
    // level to 1.0 fixes their scale before the noise is added.
    auto out = partials(0.25f,
                        {{0, midiToHz(A3), 1.0f, 0.07f},
                         {0, midiToHz(A3) * 2.76f, 0.6f, 0.05f},
                         {0, midiToHz(A3) * 5.4f, 0.35f, 0.03f}},
                        0.001f, 1.0f);
    Noise noise(23);
    LowPass body;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) * kDt;
        out[i] += 0.8f * body.process(noise.next(), 1800.0f) * attackDecay(t, 0.001f, 0.03f) * 3.0f;
    }
    level(out, 0.55f);
    return out;
}

std::vector<float> mineLaid() {
    auto out = silence(0.12f);
    Oscillator thunk;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) * kDt;
        // 2^(-10t) halves the pitch every 0.1 s.
        out[i] = thunk.sine(midiToHz(A3) * std::pow(2.0f, -t * 10.0f)) * attackDecay(t, 0.003f, 0.03f);
    }
    level(out, 0.3f);
    return out;
}

std::vector<float> shockwave() {
    auto out = silence(0.55f);
    Noise noise(41);
    BandPass sweep;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) * kDt;
        // The centre follows half a sine over the 0.55 s, from 300 Hz to 2500 Hz at 0.275 s and
        // back; the same curve shapes the amplitude.
        const float centre = 300.0f + 2200.0f * std::sin(float(kTwoPi) * 0.5f * t / 0.55f);
        out[i] = sweep.process(noise.next(), centre, 1.5f) * std::sin(float(kTwoPi) * 0.5f * t / 0.55f);
    }
    level(out, 0.35f);
    return out;
}

std::vector<float> glassCracks() {
    auto out = silence(0.3f);
    Noise noise(57);
    Noise spacing(91);
    BandPass ringA, ringB;
    float snap = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) * kDt;
        // Sparse snaps, thinning out: the crack running through the glass.
        if (std::fabs(spacing.next()) > 0.9985f - 0.004f * std::exp(-t * 12.0f)) snap = 1.0f;
        // Each snap decays by 0.992 per sample, halving in about 86 samples.
        snap *= 0.992f;
        const float grit = noise.next() * snap;
        out[i] = ringA.process(grit, 3520.0f, 12.0f) + ringB.process(grit, 5270.0f, 10.0f) +
                 0.5f * grit * std::exp(-t * 20.0f);
    }
    level(out, 0.45f);
    return out;
}

std::vector<float> madBlast() {
    // The boom is leveled to 1.0 first, so the saw chord added below sits at a known ratio before
    // the final level.
    auto out = boom(1.6f, 160.0f, 32.0f, 4000.0f, 77, 1.0f);
    Oscillator low, fifth;
    LowPass tone;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) * kDt;
        // The chord falls 0.8 octaves per second, to about 0.41 of its pitch at 1.6 s.
        const float fall = std::pow(2.0f, -t * 0.8f);
        const float chord = low.saw(midiToHz(A2) * fall) + 0.7f * fifth.saw(midiToHz(E3) * fall);
        out[i] += 0.35f * tone.process(chord, 900.0f) * attackDecay(t, 0.01f, 0.5f);
    }
    level(out, 0.8f);
    return out;
}

std::vector<float> beeBuzz() {
    auto out = silence(0.4f);
    Oscillator wing, flutter;
    LowPass tone;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) * kDt;
        const float wobble = 1.0f + 0.03f * flutter.sine(9.0f);
        // The amplitude wobbles between 0.2 and 1.0 at 28 Hz.
        const float amp = 0.6f + 0.4f * std::sin(float(kTwoPi) * 28.0f * t);
        // A 50 ms fade-in and a 120 ms fade-out that would reach 0 at 0.4 s, the buffer's length.
        const float envelope = std::min(1.0f, t / 0.05f) * std::min(1.0f, (0.4f - t) / 0.12f);
        out[i] = tone.process(wing.saw(midiToHz(E3) * wobble), 2200.0f) * amp * envelope;
    }
    level(out, 0.22f);
    return out;
}

std::vector<float> zombieGroan() {
    auto out = silence(0.75f);
    Oscillator voice, drift;
    BandPass formantA, formantB;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) * kDt;
        // The pitch drifts ±4% at 3 Hz and sinks by 8% per second.
        const float pitch = midiToHz(A2) * (1.0f + 0.04f * drift.sine(3.0f) - 0.08f * t);
        const float raw = voice.saw(pitch);
        const float envelope = std::min(1.0f, t / 0.12f) * std::min(1.0f, (0.75f - t) / 0.3f);
        const float vowel = 500.0f + 250.0f * std::sin(float(kTwoPi) * 0.6f * t); // "uh" opening to "oh"
        // Two band-pass formants: the first sweeps between 250 and 750 Hz, the second stays at
        // 1100 Hz.
        out[i] = (formantA.process(raw, vowel, 5.0f) + 0.6f * formantB.process(raw, 1100.0f, 6.0f)) * envelope;
    }
    level(out, 0.4f);
    return out;
}

std::vector<float> hover() {
    // A single high partial lasting 35 ms.
    auto out = partials(0.035f, {{0, midiToHz(E7), 1.0f, 0.008f}}, 0.002f, 0.12f);
    return out;
}

std::vector<float> click() {
    auto out = partials(0.08f, {{0, midiToHz(A5), 1.0f, 0.02f}, {0, midiToHz(E6), 0.5f, 0.012f}}, 0.001f, 0.25f);
    return out;
}

} // namespace

std::vector<float> renderEffect(Effect effect) {
    switch (effect) {
    // The arguments are note, drop in semitones, seconds, noise share, second note (0 for none)
    // and noise seed.
    case Effect::Shot0: return shot(A5, 12.0f, 0.12f, 0.5f, 0.0f, 1);
    case Effect::Shot1: return shot(A5, 7.0f, 0.14f, 0.4f, E6, 2);
    case Effect::Shot2: return shot(C5, 12.0f, 0.15f, 0.6f, 0.0f, 3);
    case Effect::Shot3: return shot(E5, 5.0f, 0.18f, 0.9f, A5, 4);
    case Effect::WallHit: return wallHit();
    case Effect::TankHit: return tankHit();
    case Effect::TankDestroyed: return boom(1.1f, 140.0f, 35.0f, 3000.0f, 5, 0.85f);
    case Effect::MineLaid: return mineLaid();
    case Effect::MineArmed:
        return partials(0.16f, {{0, midiToHz(E6), 1.0f, 0.025f}, {0.07f, midiToHz(A6), 1.0f, 0.03f}}, 0.002f, 0.2f);
    case Effect::MineExplodes: return boom(0.7f, 110.0f, 40.0f, 2500.0f, 9, 0.8f);
    case Effect::Shockwave: return shockwave();
    case Effect::PickupAppears:
        return partials(
            0.3f,
            {{0, midiToHz(A6), 1.0f, 0.06f}, {0.05f, midiToHz(C7), 0.8f, 0.06f}, {0.1f, midiToHz(E7), 0.7f, 0.08f}},
            0.004f, 0.15f);
    case Effect::PickupCollected: return sting({{0.0f, A5}, {0.05f, C6}, {0.1f, E6}, {0.15f, A6}}, 0.45f, 0.4f);
    case Effect::GlassCracks: return glassCracks();
    case Effect::MADBlast: return madBlast();
    case Effect::BeeBuzz: return beeBuzz();
    case Effect::TurretShot: return shot(E4, 12.0f, 0.16f, 0.7f, 0.0f, 6);
    case Effect::ZombieGroan: return zombieGroan();
    case Effect::WinSting:
        return sting({{0.0f, A4}, {0.12f, C5}, {0.24f, E5}, {0.36f, A5}, {0.36f, E5}, {0.36f, C5}}, 1.3f, 0.55f);
    case Effect::DrawSting: return sting({{0.0f, A4}, {0.2f, G4}, {0.4f, F4}, {0.6f, E4}, {0.6f, B4}}, 1.4f, 0.5f);
    case Effect::Hover: return hover();
    case Effect::Click: return click();
    case Effect::Count: break;
    }
    // Count, or any value outside the enum, gives 10 ms of silence (441 samples).
    return silence(0.01f);
}

} // namespace sfx
