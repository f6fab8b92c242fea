#include "SDL2.0Backend/SDL2.0ImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "helper/DebugLog.h"
#include "helper/UTF8File.h"

namespace {

constexpr const wchar_t* source = L"SDL2.0Backend/SDL2.0ImageLoader.cpp";
// Textures beyond this edge length are not guaranteed on the cards the game targets.
constexpr int largestSafeEdge = 1024;

/// Colour channels scaled by alpha, in single precision and truncated, as the renderers blend.
void premultiply(uint8_t* rgba, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i, rgba += 4) {
        const float a = rgba[3] / 255.0f;
        for (int c = 0; c < 3; ++c) rgba[c] = static_cast<uint8_t>((rgba[c] / 255.0f) * a * 255.0f);
    }
}

// Sides beyond this are refused before decoding: a header alone could otherwise claim gigabytes.
constexpr uint32_t largestEdge = 8192;
// Deflate never expands data more than 1032 times: a PNG whose pixels need more than that from
// its compressed bytes is cut short or damaged, and decoding it would only read past the end.
constexpr uint64_t deflateLimit = 1032;

uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint32_t littleEndian32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

std::wstring checkSides(uint64_t width, uint64_t height) {
    if (width == 0 || height == 0) return L"the picture has no pixels";
    if (width > largestEdge || height > largestEdge) {
        return L"the picture is " + std::to_wstring(width) + L"x" + std::to_wstring(height) +
               L", more than 8192 on a side";
    }
    return std::wstring();
}

std::wstring checkPng(const uint8_t* data, size_t size) {
    if (size < 33 || bigEndian32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return L"the PNG header is missing";
    const uint32_t width = bigEndian32(data + 16), height = bigEndian32(data + 20);
    std::wstring sides = checkSides(width, height);
    if (!sides.empty()) return sides;
    const unsigned bitDepth = data[24], colourType = data[25];
    const unsigned channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    uint64_t compressed = 0;
    for (size_t at = 8; at + 12 <= size;) {
        const uint64_t length = bigEndian32(data + at);
        if (std::memcmp(data + at + 4, "IDAT", 4) == 0) compressed += std::min<uint64_t>(length, size - at - 12);
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) break;
        at += 12 + static_cast<size_t>(std::min<uint64_t>(length, size));
    }
    const uint64_t rowBytes = (uint64_t(width) * channels * std::max(bitDepth, 1u) + 7) / 8;
    const uint64_t raw = uint64_t(height) * (rowBytes + 1);
    if (raw > compressed * deflateLimit + 64) return L"the PNG data is cut short or damaged";
    return std::wstring();
}

std::wstring checkJpeg(const uint8_t* data, size_t size) {
    for (size_t at = 2; at + 4 <= size;) {
        if (data[at] != 0xFF) return L"the JPEG markers are damaged";
        const uint8_t marker = data[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const size_t length = (size_t(data[at + 2]) << 8) | data[at + 3];
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > size) break;
            return checkSides((uint32_t(data[at + 7]) << 8) | data[at + 8],
                              (uint32_t(data[at + 5]) << 8) | data[at + 6]);
        }
        if (marker == 0xDA || marker == 0xD9 || length < 2) break;
        at += 2 + length;
    }
    return L"the JPEG frame header is missing";
}

/// The formats whose size can be read before decoding; only these are taken.
enum class PictureFormat { Png, Jpeg, Bmp, Other };

PictureFormat formatOf(const uint8_t* data, size_t size) {
    static const uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (size >= 8 && std::memcmp(data, pngSignature, 8) == 0) return PictureFormat::Png;
    if (size >= 4 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return PictureFormat::Jpeg;
    if (size >= 26 && data[0] == 'B' && data[1] == 'M') return PictureFormat::Bmp;
    return PictureFormat::Other;
}

/// Why a picture is refused before it is decoded; empty when it may be decoded.
std::wstring checkBeforeDecoding(PictureFormat format, const uint8_t* data, size_t size) {
    switch (format) {
    case PictureFormat::Png: return checkPng(data, size);
    case PictureFormat::Jpeg: return checkJpeg(data, size);
    case PictureFormat::Bmp: {
        const int32_t width = static_cast<int32_t>(littleEndian32(data + 18));
        const int32_t height = static_cast<int32_t>(littleEndian32(data + 22));
        return checkSides(width < 0 ? 0 : uint64_t(width), height < 0 ? uint64_t(-int64_t(height)) : uint64_t(height));
    }
    case PictureFormat::Other: break;
    }
    return L"not a PNG, JPEG or BMP picture";
}

/// Checks a picture and decodes it with the decoder of the format that was checked; null with
/// `refusal` set when the checks refuse it. SDL_image's own detection tries other formats first
/// (text anywhere in a file can make it an SVG), which would decode something never checked.
SDL_Surface* checkAndDecode(const uint8_t* data, size_t size, std::wstring& refusal) {
    const PictureFormat format = formatOf(data, size);
    refusal = checkBeforeDecoding(format, data, size);
    if (!refusal.empty()) return nullptr;
    SDL_RWops* memory = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!memory) return nullptr;
    SDL_Surface* surface = format == PictureFormat::Png    ? IMG_LoadPNG_RW(memory)
                           : format == PictureFormat::Jpeg ? IMG_LoadJPG_RW(memory)
                                                           : IMG_LoadBMP_RW(memory);
    SDL_RWclose(memory);
    return surface;
}

/// The byte-order format this loader copies a surface of a depth in: 24-bit pictures as R, G, B;
/// every other depth (32-bit, and the 8-bit surfaces of indexed-colour and grey pictures) as R, G, B, A.
Uint32 wantedFormat(int bytesPerPixel) {
    return bytesPerPixel == 3 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
}

} // namespace

uint8_t* SDL2_0ImageLoader::copyPixels(SDL_Surface* surface, ImageLoadNotes& notes) {
    const int depth = surface->format->BytesPerPixel;
    const Uint32 wanted = wantedFormat(depth);
    const int bytesPerPixel = wanted == SDL_PIXELFORMAT_RGB24 ? 3 : 4;
    if (depth == 3) notes.push_back({58, L"SDL2.0ImageLoader: Image 24bit.  Assuming 24bit RGB format."});
    if (depth != 3 && depth != 4) {
        // Indexed-colour and grey pictures decode to 8 bits a pixel (palette, colour key or grey
        // ramp); SDL's conversion turns the palette into colours and the colour key into alpha 0.
        notes.push_back({59, L"SDL2.0ImageLoader: Image " + std::to_wstring(surface->format->BitsPerPixel) +
                                 L"bit.  Converting it to 32bit RGBA."});
    }
    // Other channel orders of the same depth (BGR files, 32-bit pictures without alpha) are
    // reordered, and other depths converted, so that every picture reaches the drawer as R, G, B, A.
    SDL_Surface* converted = nullptr;
    if (surface->format->format != wanted) {
        converted = SDL_ConvertSurfaceFormat(surface, wanted, 0);
        if (!converted) {
            std::wstring reason;
            UTF8File::charToWstring(SDL_GetError(), reason);
            notes.push_back({63, L"SDL2.0ImageLoader: Could not load image. Could not convert it to RGBA: " + reason});
            return nullptr;
        }
        surface = converted;
    }

    const int width = surface->w;
    const int height = surface->h;
    const size_t pixelCount = static_cast<size_t>(width) * static_cast<size_t>(height);
    uint8_t* pixels = new uint8_t[pixelCount * 4];
    SDL_LockSurface(surface);
    const auto* rows = static_cast<const uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        // Rows may be padded (24-bit rows are aligned to four bytes): step by the pitch.
        const uint8_t* in = rows + static_cast<size_t>(y) * surface->pitch;
        uint8_t* out = pixels + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x, in += bytesPerPixel, out += 4) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            out[3] = bytesPerPixel == 4 ? in[3] : 255;
        }
    }
    SDL_UnlockSurface(surface);
    if (converted) SDL_FreeSurface(converted);
    if (bytesPerPixel == 4) premultiply(pixels, pixelCount);
    return pixels;
}

ImageData SDL2_0ImageLoader::loadImageFromMemory(const void* bytes, int size) const {
    ImageLoadNotes notes;
    ImageData image = decodeFromMemory(bytes, size, notes);
    logNotes(notes);
    return image;
}

ImageData SDL2_0ImageLoader::decodeFromMemory(const void* bytes, int size, ImageLoadNotes& notes) const {
    notes.push_back({24, L"SDL2.0ImageLoader: Loading image from memory."});
    SDL_Surface* surface = nullptr;
    if (bytes && size > 0) {
        std::wstring refusal;
        surface = checkAndDecode(static_cast<const uint8_t*>(bytes), size_t(size), refusal);
        if (!refusal.empty()) notes.push_back({26, L"SDL2.0ImageLoader: Refused before decoding: " + refusal});
    }
    if (!surface) {
        notes.push_back({28, L"SDL2.0ImageLoader: Could not load image from memory."});
        return {};
    }
    ImageData image{copyPixels(surface, notes), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!image.pixels) {
        notes.push_back({64, L"SDL2.0ImageLoader: Could not load image from memory."});
        return {};
    }
    notes.push_back({72, L"SDL2.0ImageLoader: Image loaded from memory."});
    if (image.width > largestSafeEdge || image.height > largestSafeEdge) {
        notes.push_back({76, L"SDL2.0ImageLoader: Warning: image dimensions greater than 1024 (" +
                                 std::to_wstring(image.width) + L"x" + std::to_wstring(image.height) + L")"});
    }
    return image;
}

void SDL2_0ImageLoader::logNotes(const ImageLoadNotes& notes) {
    for (const ImageLoadNote& note : notes) DEBUG_LOG(source, note.line, note.text);
}

ImageData SDL2_0ImageLoader::loadImageFromFile(const std::wstring& path) const {
    std::string utf8Path;
    UTF8File::wstringToChar(path, utf8Path);
    DEBUG_LOG(source, 86, L"SDL2.0ImageLoader: Loading image from file: " << path);
    // The whole file is checked as a picture in memory is, before anything is decoded.
    std::vector<uint8_t> bytes;
    if (SDL_RWops* file = SDL_RWFromFile(utf8Path.c_str(), "rb")) {
        const Sint64 length = SDL_RWsize(file);
        if (length > 0 && length < (Sint64(1) << 30)) {
            bytes.resize(static_cast<size_t>(length));
            if (SDL_RWread(file, bytes.data(), 1, bytes.size()) != bytes.size()) bytes.clear();
        }
        SDL_RWclose(file);
    }
    SDL_Surface* surface = nullptr;
    if (!bytes.empty()) {
        std::wstring refusal;
        surface = checkAndDecode(bytes.data(), bytes.size(), refusal);
        if (!refusal.empty()) DEBUG_LOG(source, 88, L"SDL2.0ImageLoader: Refused before decoding: " << refusal);
    }
    if (!surface) {
        DEBUG_LOG(source, 90, L"SDL2.0ImageLoader: Could not load image from file.");
        return {};
    }
    ImageLoadNotes notes;
    ImageData image{copyPixels(surface, notes), surface->w, surface->h};
    logNotes(notes);
    SDL_FreeSurface(surface);
    if (!image.pixels) {
        DEBUG_LOG(source, 127, L"SDL2.0ImageLoader: Could not load image from file.");
        return {};
    }
    DEBUG_LOG(source, 135, L"SDL2.0ImageLoader: Image loaded from file.");
    if (image.width > largestSafeEdge || image.height > largestSafeEdge) {
        DEBUG_LOG(source, 139,
                  L"SDL2.0ImageLoader: Warning: image (" << path << L") dimensions greater than 1024 (" << image.width
                                                         << L"x" << image.height << L")");
    }
    return image;
}
