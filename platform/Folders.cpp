#include "platform/Folders.h"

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
    return environment("HOME");
}

std::string executableFolder() {
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0) return std::string();
    std::string path(buffer, static_cast<size_t>(length));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

std::vector<std::string> fontFolders() {
    std::vector<std::string> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
    std::string home = homeFolder();
    if (!home.empty()) folders.push_back(home + "/.local/share/fonts");
    return folders;
}

} // namespace platform
