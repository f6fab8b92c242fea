#include "tools/music/Score.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

namespace music {
namespace {

struct Chord {
    int root; // MIDI note of the bass root
    bool minor;
};

// Am F C G, twice: the theme. F G Em Am, F G E Am: the chorus, with a major E to pull home.
const Chord kVerseChords[kBarsPerSection] = {{33, true}, {29, false}, {36, false}, {31, false},
                                             {33, true}, {29, false}, {36, false}, {31, false}};
const Chord kChorusChords[kBarsPerSection] = {{29, false}, {31, false}, {28, true},  {33, true},
                                              {29, false}, {31, false}, {28, false}, {33, true}};

// One bar per string: note name and length in sixteenths.
const char* const kThemeMelody[kBarsPerSection] = {
    "E5:2 A5:2 E5:2 C5:2 D5:2 E5:4 C5:2", "A4:2 C5:2 F5:2 E5:2 C5:4 A4:4",      "G4:2 C5:2 E5:2 G5:2 E5:2 D5:2 C5:4",
    "B4:2 D5:2 G5:4 D5:2 B4:2 D5:4",      "E5:2 A5:2 E5:2 C5:2 D5:2 E5:4 C5:2", "A4:2 C5:2 F5:2 E5:2 C5:4 A4:4",
    "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4",      "G5:2 F5:2 E5:2 D5:2 B4:4 r:2 E5:2",
};
const char* const kChorusMelody[kBarsPerSection] = {
    "A5:6 G5:2 F5:4 E5:4",      "D5:6 E5:2 G5:4 B5:4", "G5:4 E5:4 B4:4 E5:4",  "C6:6 B5:2 A5:8",
    "A5:4 C6:4 A5:2 G5:2 F5:4", "G5:4 B5:4 D6:4 B5:4", "G#5:4 B5:4 E6:4 D6:4", "C6:4 B5:2 G#5:2 A5:8",
};

// Sixteen steps per bar. Drums: 'x' hit, 'g' ghost, 'o' open hat, '.' nothing.
// Bass: 'R' root, 'O' octave; a note lasts until the next one.
struct Groove {
    const char* kick;
    const char* snare;
    const char* hats;
    const char* bass;
};
const Groove kDriving = {"x...x...x...x...", "....x.......x...", "x.o.x.o.x.o.x.o.", "R.O.R.O.R.O.R.O."};
const Groove kChorusGroove = {"x...x...x...x.x.", "....x.......x...", "xgoxxgoxxgoxxgox", "R.RO.RO.R.RO.RO."};
const Groove kBreakdown = {"................", "................", "..x...x...x...x.", "R..............."};
const char* const kFill = "....x.......xgxx";
const char* const kRollEighths = "x.x.x.x.x.x.x.x.";
const char* const kRollSixteenths = "xxxxxxxxxxxxxxxx";

enum class Part { Intro, Theme, Chorus, Breakdown };
struct Section {
    Part part;
    const Chord* chords;
    const char* const* melody; // null: no lead
    float arpGain;
    bool doubledLead; // the lead an octave lower as well
};
const Section kSections[kSectionCount] = {
    {Part::Intro, kVerseChords, nullptr, 0.10f, false},
    {Part::Theme, kVerseChords, kThemeMelody, 0.05f, false},
    {Part::Chorus, kChorusChords, kChorusMelody, 0.07f, false},
    {Part::Breakdown, kVerseChords, nullptr, 0.16f, false},
    {Part::Theme, kVerseChords, kThemeMelody, 0.08f, true},
    {Part::Chorus, kChorusChords, kChorusMelody, 0.08f, true},
};

std::int64_t stepStart(int bar, int step) {
    return (std::int64_t(bar) * kStepsPerBar + step) * kStepFrames;
}

/// The bars of each section: the start of the section's first bar in bars.
int sectionBar(int section) {
    return section * kBarsPerSection;
}

void renderDrums(StereoLoop& out, const Section& section, int bar, int barInSection) {
    Groove groove = section.part == Part::Chorus ? kChorusGroove : kDriving;
    const char* snare = barInSection == kBarsPerSection - 1 ? kFill : groove.snare;
    const char* kick = groove.kick;
    const char* hats = groove.hats;
    float snareGain = 0.42f;
    if (section.part == Part::Intro && barInSection < 4) snare = kBreakdown.snare;
    if (section.part == Part::Breakdown) {
        hats = kBreakdown.hats;
        kick = barInSection < 4 ? kBreakdown.kick : kDriving.kick;
        snare = barInSection < 5    ? kBreakdown.snare
                : barInSection == 5 ? kDriving.snare
                : barInSection == 6 ? kRollEighths
                                    : kRollSixteenths;
        if (barInSection >= 6) snareGain = 0.2f + 0.03f * (barInSection - 6) * 8;
    }
    for (int step = 0; step < kStepsPerBar; ++step) {
        std::int64_t at = stepStart(bar, step);
        std::uint32_t seed = std::uint32_t(bar * 131 + step * 7 + 1);
        if (kick[step] == 'x') renderKick(out, {at, 0, 0.85f, 0.5f});
        if (snare[step] != '.') {
            float gain = snare[step] == 'g' ? 0.15f : snareGain;
            if (snare == kRollSixteenths) gain *= 0.5f + 0.5f * step / kStepsPerBar; // the roll swells
            renderSnare(out, {at, 0, gain, 0.47f}, seed);
        }
        if (hats[step] != '.') {
            float gain = hats[step] == 'g' ? 0.06f : hats[step] == 'o' ? 0.11f : 0.14f;
            renderHat(out, {at, 0, gain, 0.62f}, hats[step] == 'o', seed * 3u);
        }
    }
}

void renderBassLine(StereoLoop& out, const Section& section, int bar, const Chord& chord) {
    const char* pattern = section.part == Part::Chorus      ? kChorusGroove.bass
                          : section.part == Part::Breakdown ? kBreakdown.bass
                                                            : kDriving.bass;
    for (int step = 0; step < kStepsPerBar; ++step) {
        if (pattern[step] == '.') continue;
        int next = step + 1;
        while (next < kStepsPerBar && pattern[next] == '.') ++next;
        int note = chord.root + (pattern[step] == 'O' ? 12 : 0);
        // Staccato, except for the long notes of the breakdown.
        std::int64_t length = (next - step) * kStepFrames - (next - step > 4 ? 0 : kStepFrames / 3);
        renderBass(out, {stepStart(bar, step), length, 0.34f, 0.5f}, note);
    }
}

void renderArpeggio(StereoLoop& out, const Section& section, int bar, const Chord& chord) {
    const int tones[4] = {0, chord.minor ? 3 : 4, 7, 12};
    const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int step = 0; step < kStepsPerBar; ++step) {
        int note = chord.root + 24 + tones[order[step % 8]];
        float pan = step % 2 ? 0.3f : 0.7f;
        renderPluck(out, {stepStart(bar, step), kStepFrames, section.arpGain, pan}, note);
    }
}

void renderMelodyBar(StereoLoop& out, const char* bar, int barIndex, bool doubled) {
    std::istringstream notes(bar);
    std::string token;
    int step = 0;
    while (notes >> token) {
        size_t colon = token.find(':');
        int length = std::stoi(token.substr(colon + 1));
        int note = parseNote(token.substr(0, colon).c_str());
        if (note >= 0) {
            std::int64_t start = stepStart(barIndex, step);
            std::int64_t frames = std::int64_t(length) * kStepFrames - kStepFrames / 4;
            renderLead(out, {start, frames, 0.2f, 0.5f}, note);
            // Two echoes, three sixteenths apart, left then right.
            renderLead(out, {start + 3 * kStepFrames, frames, 0.07f, 0.15f}, note);
            renderLead(out, {start + 6 * kStepFrames, frames, 0.03f, 0.85f}, note);
            if (doubled) renderLead(out, {start, frames, 0.08f, 0.5f}, note - 12);
        }
        step += length;
    }
}

/// How far the kick ducks the bass and arpeggio, from the time since the last beat.
float duck(std::int64_t frame) {
    float sinceBeat = float(frame % (4 * kStepFrames)) / kSampleRate;
    return 1.0f - 0.45f * std::exp(-sinceBeat * 14.0f);
}

} // namespace

int parseNote(const char* name) {
    static const int kLetters[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name[0] == 'r') return -1;
    int note = kLetters[name[0] - 'A'];
    const char* rest = name + 1;
    if (*rest == '#') ++note, ++rest;
    if (*rest == 'b') --note, ++rest;
    return note + 12 * (std::atoi(rest) + 1);
}

StereoLoop renderTrack() {
    StereoLoop dry(kTrackFrames), ducked(kTrackFrames);
    for (int s = 0; s < kSectionCount; ++s) {
        const Section& section = kSections[s];
        for (int b = 0; b < kBarsPerSection; ++b) {
            const int bar = sectionBar(s) + b;
            const Chord& chord = section.chords[b];
            renderDrums(dry, section, bar, b);
            renderBassLine(ducked, section, bar, chord);
            renderArpeggio(ducked, section, bar, chord);
            if (section.melody) renderMelodyBar(dry, section.melody[b], bar, section.doubledLead);
        }
    }
    StereoLoop mix(kTrackFrames);
    double sumLeft = 0.0, sumRight = 0.0;
    for (std::int64_t i = 0; i < kTrackFrames; ++i) {
        float d = duck(i);
        // A gentle saturation glues the parts together and tames the kick's peaks.
        mix.left[size_t(i)] = std::tanh(1.3f * (dry.left[size_t(i)] + d * ducked.left[size_t(i)]));
        mix.right[size_t(i)] = std::tanh(1.3f * (dry.right[size_t(i)] + d * ducked.right[size_t(i)]));
        sumLeft += mix.left[size_t(i)];
        sumRight += mix.right[size_t(i)];
    }
    // Over a loop, removing the mean is an exact DC filter; then level to a fixed peak.
    const float meanLeft = float(sumLeft / kTrackFrames), meanRight = float(sumRight / kTrackFrames);
    float peak = 0.0f;
    for (std::int64_t i = 0; i < kTrackFrames; ++i) {
        mix.left[size_t(i)] -= meanLeft;
        mix.right[size_t(i)] -= meanRight;
        peak = std::max({peak, std::fabs(mix.left[size_t(i)]), std::fabs(mix.right[size_t(i)])});
    }
    const float scale = peak > 0.0f ? 0.89f / peak : 1.0f;
    for (std::int64_t i = 0; i < kTrackFrames; ++i) {
        mix.left[size_t(i)] *= scale;
        mix.right[size_t(i)] *= scale;
    }
    return mix;
}

} // namespace music
