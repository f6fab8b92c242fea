#include "SDL2.0Backend/SDL2.0ImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>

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

/// The byte-order format this loader copies for a depth, or unknown for other depths.
Uint32 wantedFormat(int bytesPerPixel) {
    if (bytesPerPixel == 4) return SDL_PIXELFORMAT_RGBA32;
    if (bytesPerPixel == 3) return SDL_PIXELFORMAT_RGB24;
    return SDL_PIXELFORMAT_UNKNOWN;
}

} // namespace

uint8_t* SDL2_0ImageLoader::copyPixels(SDL_Surface* surface) {
    const int bytesPerPixel = surface->format->BytesPerPixel;
    const Uint32 wanted = wantedFormat(bytesPerPixel);
    if (wanted == SDL_PIXELFORMAT_UNKNOWN) {
        DEBUG_LOG(source, 63, L"SDL2.0ImageLoader: Could not load image. Image neither 32- or 24-bits.");
        return nullptr;
    }
    if (bytesPerPixel == 3) {
        DEBUG_LOG(source, 58, L"SDL2.0ImageLoader: Image 24bit.  Assuming 24bit RGB format.");
    }
    // Other channel orders of the same depth (BGR files, 32-bit pictures without alpha)
    // are reordered first, so that every picture reaches the drawer as R, G, B, A.
    SDL_Surface* converted = nullptr;
    if (surface->format->format != wanted) {
        converted = SDL_ConvertSurfaceFormat(surface, wanted, 0);
        if (!converted) {
            DEBUG_LOG(source, 63, L"SDL2.0ImageLoader: Could not load image. Image neither 32- or 24-bits.");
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
    DEBUG_LOG(source, 24, L"SDL2.0ImageLoader: Loading image from memory.");
    SDL_Surface* surface = nullptr;
    if (bytes && size > 0) surface = IMG_Load_RW(SDL_RWFromConstMem(bytes, size), 1);
    if (!surface) {
        DEBUG_LOG(source, 28, L"SDL2.0ImageLoader: Could not load image from memory.");
        return {};
    }
    ImageData image{copyPixels(surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!image.pixels) {
        DEBUG_LOG(source, 64, L"SDL2.0ImageLoader: Could not load image from memory.");
        return {};
    }
    DEBUG_LOG(source, 72, L"SDL2.0ImageLoader: Image loaded from memory.");
    if (image.width > largestSafeEdge || image.height > largestSafeEdge) {
        DEBUG_LOG(source, 76,
                  L"SDL2.0ImageLoader: Warning: image dimensions greater than 1024 (" << image.width << L"x"
                                                                                      << image.height << L")");
    }
    return image;
}

ImageData SDL2_0ImageLoader::loadImageFromFile(const std::wstring& path) const {
    std::string utf8Path;
    UTF8File::wstringToChar(path, utf8Path);
    DEBUG_LOG(source, 86, L"SDL2.0ImageLoader: Loading image from file: " << path);
    SDL_Surface* surface = IMG_Load(utf8Path.c_str());
    if (!surface) {
        DEBUG_LOG(source, 90, L"SDL2.0ImageLoader: Could not load image from file.");
        return {};
    }
    ImageData image{copyPixels(surface), surface->w, surface->h};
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
