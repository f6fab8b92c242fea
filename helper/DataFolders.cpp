/*
 * Turns the platform layer's UTF-8 paths for the program data and pictures folders into wide
 * FilePath values.
 */
#include "helper/DataFolders.h"

#include <string>

#include "helper/UTF8File.h"
#include "platform/Folders.h"

namespace {
FilePath fromUtf8(const std::string& path) {
    std::wstring text;
    UTF8File::charToWstring(path, text);
    return FilePath(text);
}
} // namespace

FilePath programDataDirectory() {
    return fromUtf8(platform::dataFolder());
}

FilePath picturesDirectory() {
    return fromUtf8(platform::picturesFolder());
}
