#include "SDL2.0Backend/SDL2.0Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "helper/DebugLog.h"
#include "helper/UTF8File.h"
#include "platform/FileSystem.h"
#include "platform/SystemError.h"

namespace {
const wchar_t* const kSource = L"SDL2.0Backend/SDL2.0Screenshot.cpp";

// A stream that SDL_image writes the encoded picture into, kept in memory.
Sint64 SDLCALL memorySize(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
}
Sint64 SDLCALL memorySeek(SDL_RWops* stream, Sint64, int) {
    return memorySize(stream); // the encoder only appends
}
size_t SDLCALL memoryRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
size_t SDLCALL memoryWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}
int SDLCALL memoryClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

/// The picture as PNG file bytes; false with SDL's reason when it cannot be encoded.
bool encodePng(SDL_Surface* surface, std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return false;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = memorySize;
    stream->seek = memorySeek;
    stream->write = memoryWrite;
    stream->read = memoryRead;
    stream->close = memoryClose;
    stream->hidden.unknown.data1 = &bytes;
    return IMG_SavePNG_RW(surface, stream, 1) == 0;
}

// Creates each missing folder of the path in turn.
bool makeFolders(const FilePath& folder) {
    if (folder.empty() || folder.exists()) return true;
    const FilePath parent = folder.getParent();
    if (parent.getPath() != folder.getPath() && !makeFolders(parent)) return false;
    return folder.createDirectory() || folder.isDirectory();
}
} // namespace

namespace screenshot {

FilePath nextFileName(const FilePath& picturesFolder, const std::wstring& title, std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    const std::wstring base(stamp, stamp + std::strlen(stamp));
    const FilePath folder = picturesFolder.append(title);
    FilePath file = folder.append(base + L".png");
    for (int n = 2; file.exists(); ++n) file = folder.append(base + L"-" + std::to_wstring(n) + L".png");
    return file;
}

bool savePng(const FilePath& file, const std::vector<uint8_t>& rgbBottomUp, int width, int height) {
    const size_t row = static_cast<size_t>(width) * 3;
    if (width <= 0 || height <= 0 || rgbBottomUp.size() < row * static_cast<size_t>(height)) {
        DEBUG_LOG(kSource, 40, L"Screenshot: Nothing captured for " << file.getPath());
        return false;
    }
    if (!makeFolders(file.getParent())) {
        DEBUG_LOG(kSource, 44, L"Screenshot: Could not create the folder " << file.getParent().getPath());
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        DEBUG_LOG(kSource, 49, L"Screenshot: Could not make a surface: " << SDL_GetError());
        return false;
    }
    // GL reads the bottom row first; a picture file starts at the top.
    for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    rgbBottomUp.data() + static_cast<size_t>(height - 1 - y) * row, row);
    }
    // Encoded in memory and written whole through a temporary beside the file: a full disk leaves no
    // half picture and no temporary, and the log says why with the system's own words.
    std::string bytes;
    const bool encoded = encodePng(surface, bytes);
    SDL_FreeSurface(surface);
    if (!encoded) {
        DEBUG_LOG(kSource, 61, L"Screenshot: Could not encode " << file.getPath() << L": " << SDL_GetError());
        return false;
    }
    std::string path;
    UTF8File::wstringToChar(file.getPath(), path);
    if (!platform::writeFileAtomically(path, bytes)) {
        DEBUG_LOG(kSource, 61, L"Screenshot: Could not write " << file.getPath() << L": " << platform::lastErrorText());
        return false;
    }
    DEBUG_LOG(kSource, 64, L"Screenshot: Saved " << file.getPath());
    return true;
}

} // namespace screenshot
