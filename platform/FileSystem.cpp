#include "platform/FileSystem.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

bool pathExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

DirectoryCheck checkDirectory(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return DirectoryCheck::Error;
    return S_ISDIR(info.st_mode) ? DirectoryCheck::Yes : DirectoryCheck::No;
}

bool makeDirectory(const std::string& path) {
    return mkdir(path.c_str(), 0755) == 0;
}

std::vector<std::string> listDirectory(const std::string& path) {
    std::vector<std::string> names;
    DIR* dir = opendir(path.c_str());
    if (!dir) return names;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
    return names;
}

} // namespace platform
