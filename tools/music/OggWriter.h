#pragma once

#include <string>

#include "tools/music/Synth.h"

namespace music {

/// Encodes the loop as a 44100 Hz stereo Ogg Vorbis file (VBR at the given quality,
/// -0.1 to 1), titled in its comment header. Returns false when the encoder or the file fails.
bool writeOggVorbis(const StereoLoop& audio, const std::string& path, float quality,
                    const char* title = "Rumblor! theme");

} // namespace music
