#pragma once

#include <soxr.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "sound/SoundFileLoader.h"

// A sound file heard at another rate: it reads its source loader and converts every frame to the
// rate the device plays (libsoxr), so that the mixer, which never resamples, only sees frames at
// that rate. Reads that follow one another continue the conversion; a read anywhere else (the
// start of a sound again, when it loops) restarts it there. A mono source stays mono: the mixer
// widens it as it widens any mono file.
class RateConvertingLoader : public SoundFileLoader {
public:
    /// Converts `source` to `rate` frames per second; a source at a rate the converter refuses reports no frames.
    RateConvertingLoader(std::shared_ptr<SoundFileLoader> source, double rate);
    ~RateConvertingLoader() override;
    RateConvertingLoader(const RateConvertingLoader&) = delete;
    RateConvertingLoader& operator=(const RateConvertingLoader&) = delete;

    int read(float* buffer, std::int64_t& position, int maxFloats, int startFrame) override;
    std::int64_t getFrameCount() const override { return frameCount; }
    double getSampleRate() const override { return rate; }
    int getNumChannels() const override { return source->getNumChannels(); }
    std::wstring getName() const override { return source->getName(); }
    void closeDecoder() override;

    /// The loader of the file itself.
    const std::shared_ptr<SoundFileLoader>& getSource() const { return source; }

    /// `loader` heard at `rate`: itself when it already is (or holds nothing to convert), else converted.
    static std::shared_ptr<SoundFileLoader> atRate(std::shared_ptr<SoundFileLoader> loader, double rate);
    /// The file's own loader behind `loader` (itself when it converts nothing).
    static std::shared_ptr<SoundFileLoader> sourceOf(const std::shared_ptr<SoundFileLoader>& loader);
    /// Interleaved stereo floats at `from` frames per second, converted to `to` (a whole sound kept in memory).
    static std::vector<float> convert(const std::vector<float>& stereo, double from, double to);

private:
    void restart(std::int64_t position);
    /// Decodes the next stretch of the source, packed as the converter takes it (one float a frame for mono).
    void pull();

    std::shared_ptr<SoundFileLoader> source;
    double rate;
    unsigned channels; // the converter's: 1 for a mono source, else 2
    std::int64_t frameCount = 0;
    soxr_t converter = nullptr;

    // All sized once here: the loader thread's reads allocate nothing.
    std::vector<float> decoded;   // the source's frames, two floats each as it writes them
    std::vector<float> converted; // the converter's output, `channels` floats a frame
    int decodedFrames = 0;
    int usedFrames = 0;
    bool sourceEnded = false;
    std::int64_t sourcePosition = 0;
    std::int64_t nextFrame = 0; // the converted frame the next sequential read starts at
};
