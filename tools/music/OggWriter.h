#pragma once

#include <string>

#include "tools/music/Synth.h"

namespace music {

/// Encodes the loop as an Ogg Vorbis file (VBR at the given quality, -0.1 to 1), titled in its comment
/// header, at `rate` frames per second; with one channel only the left one is kept. Returns false when
/// the encoder or the file fails.
bool writeOggVorbis(const StereoLoop& audio, const std::string& path, float quality,
                    const char* title = "Rumblor! theme", int rate = kSampleRate, int channels = 2);

} // namespace music
