// Ogg Vorbis loading: any file opens or fails cleanly, and reading it returns at most what was asked.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "sound/VorbisfileLoader.h"

namespace {
std::string path;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/rumblor-fuzz-vorbis-XXXXXX";
    close(mkstemp(pattern));
    path = pattern;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    VorbisfileLoader loader{FilePath(std::wstring(path.begin(), path.end()))};
    const int channels = loader.getNumChannels();
    if (channels <= 0 || channels > 255) __builtin_trap();
    // The mixer's buffers hold stereo frames whatever the file has.
    std::vector<float> buffer(4096);
    const int maxFloats = static_cast<int>(buffer.size());
    std::int64_t position = 0;
    // Some blocks are enough to reach every decoder path; long files are not read to the end.
    for (int block = 0; block < 64; ++block) {
        const int frames = loader.read(buffer.data(), position, maxFloats, 0);
        if (frames < 0 || frames > maxFloats / 2) __builtin_trap();
        if (frames < maxFloats / 2) break;
    }
    return 0;
}
