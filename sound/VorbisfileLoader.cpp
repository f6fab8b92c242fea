#include "sound/VorbisfileLoader.h"

#include "helper/DebugLog.h"

namespace {
const wchar_t* const kSource = L"sound/VorbisfileLoader.cpp";
} // namespace

std::shared_ptr<SoundFileLoader> VorbisfileLoader::Creator::create(const FilePath& path) {
    return std::make_shared<VorbisfileLoader>(path);
}

VorbisfileLoader::Creator* VorbisfileLoader::getCreator() {
    static Creator creator;
    return &creator;
}

VorbisfileLoader::VorbisfileLoader(const FilePath& filePath) : path(filePath) {
    if (!path.exists()) {
        DEBUG_LOG(kSource, 72, L"VorbisfileLoader: There was no file at: " << path.getPath());
        return;
    }
    std::string utf8Path;
    UTF8File::wstringToChar(path.getPath(), utf8Path);
    if (ov_fopen(utf8Path.c_str(), &file) != 0) {
        DEBUG_LOG(kSource, 69, L"VorbisfileLoader: Could not open file: " << path.getPath());
        return;
    }
    isOpen = true; // from here on the decoder state must be cleared
    if (ov_streams(&file) <= 0) {
        DEBUG_LOG(kSource, 66, L"VorbisfileLoader: No streams in file? " << path.getPath());
        ov_clear(&file);
        isOpen = false;
        return;
    }
    const vorbis_info* info = ov_info(&file, 0);
    ogg_int64_t total = ov_pcm_total(&file, 0);
    if (!info || total < 0) {
        DEBUG_LOG(kSource, 69, L"VorbisfileLoader: Could not open file: " << path.getPath());
        ov_clear(&file);
        isOpen = false;
        return;
    }
    sampleRate = static_cast<double>(info->rate);
    channels = info->channels;
    frameCount = total;
}

VorbisfileLoader::~VorbisfileLoader() {
    if (isOpen) ov_clear(&file);
}

void VorbisfileLoader::closeDecoder() {
    // The codebooks and buffers of an open stream are about 150 KB a file.
    if (isOpen) ov_clear(&file);
    isOpen = false;
}

int VorbisfileLoader::read(float* buffer, std::int64_t& position, int maxFloats, int startFrame) {
    if (!isOpen) return startFrame;
    const int endFrame = maxFloats / 2;
    int frame = startFrame;
    // Sequential reads (the loader thread's usual case) continue where the decoder stands;
    // a real seek decodes from the previous page and costs far more.
    if (ov_pcm_tell(&file) != position && ov_pcm_seek(&file, position) != 0) {
        position = 0;
        return frame;
    }
    while (frame < endFrame) {
        float** pcm = nullptr;
        int stream = 0;
        long got = ov_read_float(&file, &pcm, endFrame - frame, &stream);
        if (got <= 0 || stream != 0) {
            // End of file, a decoding error, or the start of a chained stream we do not play.
            position = 0;
            return frame;
        }
        for (long i = 0; i < got; ++i) {
            buffer[2 * frame] = pcm[0][i];
            if (channels >= 2) buffer[2 * frame + 1] = pcm[1][i];
            ++frame;
            ++position;
        }
    }
    return frame;
}
