/*
 * Thin POSIX wrappers that report failure as false, -1 or DirectoryCheck::Error, never by
 * exception. stat follows symbolic links, so a link whose target is missing counts as absent.
 * writeFileAtomically writes a uniquely named temporary, syncs it, closes it and renames it over
 * the target, in that order.
 */
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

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

bool isRegularFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool makeDirectory(const std::string& path) {
    return mkdir(path.c_str(), 0755) == 0;
}

std::vector<std::string> listDirectory(const std::string& path) {
    std::vector<std::string> names;
    DIR* dir = opendir(path.c_str());
    if (!dir) return names;
    // A folder that cannot be opened yields an empty list, the same as an empty folder. Names come
    // in readdir's order, unsorted.
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
    return names;
}

long long fileSize(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return -1;
    return static_cast<long long>(info.st_size);
}

bool writeFileAtomically(const std::string& path, const std::string& bytes) {
    // The temporary lives beside the target so the rename stays on one file system.
    static std::atomic<unsigned> counter{0};
    // The process id and counter keep temporary names apart between processes and between threads
    // of one process. O_EXCL refuses a stale file left under the same name.
    const std::string temporary =
        path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1));
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        // A write interrupted by a signal is retried without counting as a failure.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes has no errno of its own, so it is reported as a full disk.
            if (n == 0) errno = ENOSPC;
            ok = false;
        } else {
            done += static_cast<size_t>(n);
        }
    }
    // A full disk may only show when the data reaches it.
    if (ok && fsync(fd) != 0) ok = false;
    // errno is saved before close, rename or unlink can overwrite the cause of the first failure.
    int savedErrno = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        unlink(temporary.c_str());
        errno = savedErrno;
    }
    return ok;
}

} // namespace platform
