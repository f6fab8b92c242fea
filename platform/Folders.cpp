#include "platform/Folders.h"

#include "platform/FileSystem.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace platform {

namespace {
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}
} // namespace

std::string applicationDataFolder() {
    std::string xdg = environment("XDG_CONFIG_HOME");
    if (!xdg.empty()) return xdg;
    std::string home = homeFolder();
    if (home.empty()) return std::string();
    return home + "/.config";
}

std::string homeFolder() {
    std::string home = environment("HOME");
    if (!home.empty()) return home;
    // A service or a cleared environment has no HOME: the account still knows its folder.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(size > 0 ? static_cast<size_t>(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return std::string();
    home = found->pw_dir;
    // "/", a relative entry or a folder that is not there ("/nonexistent") is no home of its own.
    struct stat info;
    if (home.empty() || home == "/" || home[0] != '/' || stat(home.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::string();
    return home;
}

std::string executableFolder() {
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0) return std::string();
    std::string path(buffer, static_cast<size_t>(length));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

std::string dataFolder() {
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0) return std::string();
    std::string path(buffer, static_cast<size_t>(length));
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return path;
    std::string program = path.substr(0, slash);
    const std::string name = path.substr(slash + 1);
    const auto isFolder = [](const std::string& folder) { return checkDirectory(folder) == DirectoryCheck::Yes; };
    if (isFolder(program + "/sounds") || isFolder(program + "/fonts")) return program;
    const size_t up = program.rfind('/');
    if (up != std::string::npos) {
        std::string installed = program.substr(0, up) + "/share/" + name;
        if (isFolder(installed)) return installed;
    }
    return program;
}

std::string picturesFolder() {
    std::string pictures = environment("XDG_PICTURES_DIR");
    // Only an absolute folder counts, as for the other XDG variables.
    if (!pictures.empty() && pictures[0] == '/') return pictures;
    const std::string home = homeFolder();
    return home.empty() ? home : home + "/Pictures";
}

std::vector<std::string> fontFolders() {
    std::vector<std::string> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
    std::string home = homeFolder();
    if (!home.empty()) folders.push_back(home + "/.local/share/fonts");
    return folders;
}

} // namespace platform
