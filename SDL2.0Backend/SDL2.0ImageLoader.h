#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// A decoded picture: 8-bit RGBA with premultiplied colour, top row first. `pixels` is
/// allocated with new[] and belongs to the caller; a failed load is {null, 0, 0}.
struct ImageData {
    uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

struct SDL_Surface;

/// A log entry a decoding kept for later: a decoding on another thread must not write the log.
struct ImageLoadNote {
    int line;
    std::wstring text;
};
using ImageLoadNotes = std::vector<ImageLoadNote>;

/// Decodes PNG (or anything SDL_image reads) into premultiplied RGBA. Stateless.
class SDL2_0ImageLoader {
public:
    /// Decodes a picture held in memory; logs and returns {null, 0, 0} on failure.
    ImageData loadImageFromMemory(const void* bytes, int size) const;
    /// Decodes a picture file (path converted to UTF-8); logs and returns {null, 0, 0} on failure.
    ImageData loadImageFromFile(const std::wstring& path) const;
    /// As loadImageFromMemory on any thread: the entries it would log are kept in `notes`.
    ImageData decodeFromMemory(const void* bytes, int size, ImageLoadNotes& notes) const;
    /// Main thread: writes kept entries to the log.
    static void logNotes(const ImageLoadNotes& notes);

private:
    /// Copies a decoded surface into premultiplied RGBA; null for depths other than 3 and 4 bytes.
    static uint8_t* copyPixels(SDL_Surface* surface, ImageLoadNotes& notes);
};
