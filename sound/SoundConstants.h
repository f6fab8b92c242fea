#pragma once

#include <cstdint>

// The mixer's fixed sizes and rates, in one place.
namespace sound {
/// Voices the mixer owns; a sound can play on as many at once.
constexpr int kVoiceCount = 128;
/// Frames in one block of a streamed voice's ring (a quarter second at 44100 Hz).
constexpr int kBlockFrames = 11025;
/// Floats in one block: two per frame.
constexpr int kBlockFloats = kBlockFrames * 2;
/// Blocks in the ring; the frames a streamed sound starts with.
constexpr int kBlockCount = 3;
constexpr std::int64_t kCachedFrames = std::int64_t(kBlockFrames) * kBlockCount;
/// Sounds with at least this many frames are streamed; shorter ones are kept decoded in memory.
constexpr std::int64_t kStreamingThresholdFrames = 88200;
/// Envelope change per frame: a full fade takes 100000 frames.
constexpr float kFadeStep = 0.00001f;
/// Volume change per frame towards the target volume.
constexpr float kVolumeStep = 0.001f;
/// Every mixed sample is halved so that two full-scale voices do not clip.
constexpr float kMixGain = 0.5f;
/// The mixed output is left alone up to this magnitude and bent smoothly above it.
constexpr float kLimiterKnee = 0.6f;
/// The limited output never reaches this magnitude (full scale is 1).
constexpr float kLimiterCeiling = 0.97f;
/// The rate the application asks the audio device for: sounds decoded before it opens are converted to it.
constexpr double kRequestedRate = 44100.0;
/// How long the loader thread sleeps between refills.
constexpr unsigned int kRefillPeriodMs = 62;
} // namespace sound
