#pragma once

#include "tools/music/Synth.h"

// The composition: an arcade theme in A minor at 140 beats per minute, six sections
// of eight bars (intro, theme, chorus, breakdown, theme, chorus), 48 bars in all.
namespace music {

constexpr int kBeatsPerMinute = 140;
/// Frames in one sixteenth note (exact at 44100 Hz and 140 bpm).
constexpr int kStepFrames = kSampleRate * 60 / kBeatsPerMinute / 4;
constexpr int kStepsPerBar = 16;
constexpr int kBarsPerSection = 8;
constexpr int kSectionCount = 6;
constexpr std::int64_t kTrackFrames = std::int64_t(kStepFrames) * kStepsPerBar * kBarsPerSection * kSectionCount;

/// Renders, mixes and levels the whole loop.
StereoLoop renderTrack();

/// Reads a note name such as "A4", "G#5" or "Bb3" as a MIDI note number; -1 for a rest ("r").
int parseNote(const char* name);

} // namespace music
