#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "helper/FilePath.h"

// Opens one sound file and decodes it on request into interleaved stereo floats,
// two per frame. A mono file fills only the left float; the mixer widens it.
class SoundFileLoader {
public:
    /// Makes loaders for one kind of file; one instance per kind is registered by extension.
    class Creator {
    public:
        virtual ~Creator() = default;
        /// A new loader for the file at path.
        virtual std::shared_ptr<SoundFileLoader> create(const FilePath& path) = 0;
    };
    /// Creators by exact file extension ("ogg"); not owned.
    using Creators = std::map<std::wstring, Creator*>;

    virtual ~SoundFileLoader() = default;
    /// Decodes from file frame `position` (advanced per frame, 0 after the end of the file)
    /// into buffer frames startFrame .. maxFloats / 2; returns the buffer frame reached.
    virtual int read(float* buffer, std::int64_t& position, int maxFloats, int startFrame) = 0;
    /// Frames in the file; 0 when it could not be opened.
    virtual std::int64_t getFrameCount() const = 0;
    virtual double getSampleRate() const = 0;
    virtual int getNumChannels() const = 0;
    /// The file name without folder and extension, e.g. "Music".
    virtual std::wstring getName() const = 0;
    /// Frees the open file and the decoder's state once nothing more will be read (a sound kept
    /// decoded in memory); the frame count and format stay, later reads decode nothing.
    virtual void closeDecoder() {}

    /// The loader from the creator registered under the path's exact extension, or empty.
    static std::shared_ptr<SoundFileLoader> create(const Creators& creators, const FilePath& path);

    /// Copies the left float of each of the first `frames` frames to the right one.
    static void widenMonoToStereo(float* buffer, int frames) {
        for (int f = 0; f < frames; ++f) buffer[2 * f + 1] = buffer[2 * f];
    }

    /// The first decoded blocks of a streamed sound, filled by the mixer and copied into each voice that starts it.
    std::vector<std::vector<float>> cache;
};
