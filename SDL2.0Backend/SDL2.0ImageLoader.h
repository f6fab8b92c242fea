#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/ImageData.h"

struct SDL_Surface;

/// A log entry a decoding kept for later: a decoding on another thread must not write the log.
struct ImageLoadNote {
    int line;
    std::wstring text;
};
using ImageLoadNotes = std::vector<ImageLoadNote>;

/// Decodes PNG (truecolour, indexed-colour or grey, with or without alpha), JPEG and BMP pictures into
/// premultiplied RGBA; other formats are refused before decoding. Stateless.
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
    /// Copies a decoded surface of any depth into premultiplied RGBA; null when SDL cannot convert it.
    static uint8_t* copyPixels(SDL_Surface* surface, ImageLoadNotes& notes);
};
