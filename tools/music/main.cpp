// Composes the game's music and writes it as Ogg Vorbis: music_generator <output.ogg>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/music/OggWriter.h"
#include "tools/music/Score.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.ogg>\n", argv[0]);
        return 2;
    }
    const std::string output = argv[1];
    const std::string partial = output + ".partial";
    music::StereoLoop track = music::renderTrack();
    // Written aside and renamed, so an interrupted build leaves no broken file behind.
    if (!music::writeOggVorbis(track, partial, 0.3f)) {
        std::fprintf(stderr, "music_generator: could not encode %s\n", partial.c_str());
        std::filesystem::remove(partial);
        return 1;
    }
    std::filesystem::rename(partial, output);
    std::printf("music_generator: %s, %.1f s\n", output.c_str(), double(track.frames()) / music::kSampleRate);
    return 0;
}
