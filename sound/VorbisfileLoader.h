#pragma once

#include <vorbis/vorbisfile.h>

#include "sound/SoundFileLoader.h"

// Decodes the first logical stream of an Ogg Vorbis file with libvorbisfile.
// A file that fails to open reports 0 frames, 44100 Hz, 2 channels and decodes nothing.
class VorbisfileLoader : public SoundFileLoader {
public:
    class Creator : public SoundFileLoader::Creator {
    public:
        std::shared_ptr<SoundFileLoader> create(const FilePath& path) override;
    };
    /// The one creator, registered under "ogg".
    static Creator* getCreator();

    explicit VorbisfileLoader(const FilePath& path);
    ~VorbisfileLoader() override;
    VorbisfileLoader(const VorbisfileLoader&) = delete;
    VorbisfileLoader& operator=(const VorbisfileLoader&) = delete;

    int read(float* buffer, std::int64_t& position, int maxFloats, int startFrame) override;
    std::int64_t getFrameCount() const override { return frameCount; }
    double getSampleRate() const override { return sampleRate; }
    int getNumChannels() const override { return channels; }
    std::wstring getName() const override { return path.getFileNameWithoutExtension(); }
    void closeDecoder() override;

private:
    FilePath path;
    OggVorbis_File file{};
    std::int64_t frameCount = 0;
    double sampleRate = 44100.0;
    int channels = 2;
    bool isOpen = false;
};
