/*
 * Answers FilePath's queries by converting the wide path to UTF-8 and asking the platform layer,
 * and builds new paths by plain string work on '/'. An empty path is treated as unknown
 * throughout: queries on it give false, zero or an empty result without touching the file system,
 * and appending to it stays empty. The folder look-ups widen the platform's UTF-8 answers, and the
 * home and settings look-ups warn once on stderr when they come back empty.
 */
#include "helper/FilePath.h"

#include <cstdio>

#include "helper/DebugLog.h"
#include "helper/GameHooks.h"
#include "helper/UTF8File.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/SystemError.h"

namespace {
const wchar_t* const kSource = L"helper/FilePath.cpp";

std::string utf8(const std::wstring& text) {
    std::string bytes;
    if (!text.empty()) UTF8File::wstringToChar(text, bytes);
    return bytes;
}

std::wstring wide(const std::string& bytes) {
    std::wstring text;
    if (!bytes.empty()) UTF8File::charToWstring(bytes, text);
    return text;
}
} // namespace

bool FilePath::exists() const {
    return !path.empty() && platform::pathExists(utf8(path));
}

bool FilePath::isDirectory() const {
    if (path.empty()) return false;
    switch (platform::checkDirectory(utf8(path))) {
    case platform::DirectoryCheck::Yes: return true;
    case platform::DirectoryCheck::No: return false;
    case platform::DirectoryCheck::Error: break;
    }
    // Only DirectoryCheck::Error reaches this point, and such a path counts as not a directory.
    DEBUG_LOG(kSource, 225, L"FilePath::isDirectory() error: " << platform::lastErrorText());
    return false;
}

bool FilePath::isRegularFile() const {
    return !path.empty() && platform::isRegularFile(utf8(path));
}

bool FilePath::createDirectory() const {
    return !path.empty() && platform::makeDirectory(utf8(path));
}

FilePath FilePath::getParent() const {
    size_t slash = path.rfind(L'/');
    // Without a '/', the path is its own parent: "a/b/c" gives "a/b", while "c" gives "c".
    return slash == std::wstring::npos ? *this : FilePath(path.substr(0, slash));
}

std::wstring FilePath::getFileName() const {
    size_t slash = path.rfind(L'/');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring FilePath::getFileNameWithoutExtension() const {
    std::wstring name = getFileName();
    size_t dot = name.rfind(L'.');
    // For "shot.1.png" the last dot gives "shot.1"; a name without a dot comes back whole.
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

std::wstring FilePath::getExtension() const {
    if (path.empty() || isDirectory()) return std::wstring();
    size_t dot = path.rfind(L'.');
    return dot == std::wstring::npos ? path : path.substr(dot + 1);
}

int FilePath::getNumChildren() const {
    if (!isDirectory()) return 0;
    return static_cast<int>(platform::listDirectory(utf8(path)).size());
}

FilePath FilePath::getChild(int index) const {
    // A negative index or a path that is not a directory gives an empty path, and so does an index
    // at or past the entry count.
    if (index < 0 || !isDirectory()) return FilePath();
    // Each call lists the directory anew, so an index taken from getNumChildren only holds while
    // the folder is unchanged.
    std::vector<std::string> names = platform::listDirectory(utf8(path));
    if (index >= static_cast<int>(names.size())) return FilePath();
    return append(wide(names[static_cast<size_t>(index)]));
}

FilePath FilePath::append(const std::wstring& name) const {
    // Nothing appended to an unknown folder: "/name" would be a file at the root.
    if (path.empty()) return FilePath();
    return FilePath(path + L"/" + name);
}

namespace {
/// Says once per run that nothing will be saved, instead of writing at the file system's root.
FilePath reportIfMissing(FilePath folder) {
    static bool reported = false;
    // The static flag limits the warning to the first empty result from either look-up.
    if (folder.empty() && !reported) {
        reported = true;
        std::string title;
        // The installed title prefixes the message; without one, "Warning" is printed.
        if (!gameHooks().title.empty()) UTF8File::wstringToChar(gameHooks().title, title);
        std::fprintf(stderr,
                     "%s: no home folder (HOME is not set and the account names none): settings and logs are "
                     "not saved.\n",
                     title.empty() ? "Warning" : title.c_str());
    }
    return folder;
}
} // namespace

FilePath FilePath::getApplicationDataDirectory() {
    return reportIfMissing(FilePath(wide(platform::applicationDataFolder())));
}

FilePath FilePath::getHomeDirectory() {
    return reportIfMissing(FilePath(wide(platform::homeFolder())));
}

FilePath FilePath::getExecutableDirectory() {
    return FilePath(wide(platform::executableFolder()));
}

std::vector<FilePath> FilePath::getFontDirectories() {
    std::vector<FilePath> folders;
    for (const std::string& folder : platform::fontFolders()) folders.emplace_back(wide(folder));
    return folders;
}
