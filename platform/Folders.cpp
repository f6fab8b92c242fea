#include "platform/Folders.h"

#include "platform/FileSystem.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <fstream>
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

std::string userDirectory(const std::string& settingsFile, const std::string& name, const std::string& home) {
    std::ifstream in(settingsFile);
    std::string line;
    std::string found;
    const std::string prefix = name + "=\"";
    while (std::getline(in, line)) {
        // Lines look like XDG_PICTURES_DIR="$HOME/Pictures"; comments start with '#'; the last one counts.
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, prefix.size(), prefix) != 0) continue;
        start += prefix.size();
        const size_t end = line.find('"', start);
        if (end == std::string::npos) continue;
        std::string value = line.substr(start, end - start);
        if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
            if (home.empty()) continue;
            value.replace(0, 5, home);
        } else if (value.empty() || value[0] != '/') {
            continue; // only a folder under $HOME or an absolute one is allowed
        }
        // "$HOME/" alone means the folder is switched off: the home folder itself.
        while (value.size() > 1 && value.back() == '/') value.pop_back();
        found = value;
    }
    return found;
}

std::string picturesFolder() {
    std::string pictures = environment("XDG_PICTURES_DIR");
    // Only an absolute folder counts, as for the other XDG variables.
    if (!pictures.empty() && pictures[0] == '/') return pictures;
    const std::string home = homeFolder();
    // The folder the user chose (and named in their language) in the desktop's "user-dirs.dirs".
    const std::string config = applicationDataFolder();
    if (!config.empty()) {
        pictures = userDirectory(config + "/user-dirs.dirs", "XDG_PICTURES_DIR", home);
        if (!pictures.empty()) return pictures;
    }
    return home.empty() ? home : home + "/Pictures";
}

std::vector<std::string> fontFolders() {
    std::vector<std::string> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
    std::string home = homeFolder();
    if (!home.empty()) folders.push_back(home + "/.local/share/fonts");
    return folders;
}

} // namespace platform
