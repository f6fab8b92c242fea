// Synthesizes every sound effect and writes it as Ogg Vorbis: sfx_generator <folder>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/music/OggWriter.h"
#include "tools/sfx/Effects.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (int i = 0; i < sfx::kEffectCount; ++i) {
        const auto effect = static_cast<sfx::Effect>(i);
        const std::vector<float> mono = sfx::renderEffect(effect);
        music::StereoLoop stereo(static_cast<std::int64_t>(mono.size()));
        stereo.left = mono;
        stereo.right = mono;
        const std::string output = (folder / (std::string(sfx::kEffectNames[i]) + ".ogg")).string();
        const std::string partial = output + ".partial";
        // Written aside and renamed, so an interrupted build leaves no broken file behind.
        if (!music::writeOggVorbis(stereo, partial, 0.4f, sfx::kEffectNames[i])) {
            std::fprintf(stderr, "sfx_generator: could not encode %s\n", partial.c_str());
            std::filesystem::remove(partial);
            return 1;
        }
        std::filesystem::rename(partial, output);
    }
    std::printf("sfx_generator: %d effects in %s\n", sfx::kEffectCount, folder.string().c_str());
    return 0;
}
