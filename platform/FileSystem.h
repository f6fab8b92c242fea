#pragma once

#include <string>
#include <vector>

// File attributes, directory creation and listing. UTF-8 paths.
namespace platform {
/// Whether the file system reports attributes for the path.
bool pathExists(const std::string& path);
/// Result of asking whether a path is a directory.
enum class DirectoryCheck { Yes, No, Error };
DirectoryCheck checkDirectory(const std::string& path);
/// Whether the path (followed through links) names a regular file, not a folder, pipe or device.
bool isRegularFile(const std::string& path);
/// Creates one directory (the parent must exist).
bool makeDirectory(const std::string& path);
/// Names of the entries of a directory, without "." and "..", in listing order.
std::vector<std::string> listDirectory(const std::string& path);
/// Size of a file in bytes; -1 when its attributes cannot be read.
long long fileSize(const std::string& path);
/// Writes `bytes` to a new file in the same folder and renames it over `path`, so the file is
/// either whole or as it was before; false (errno kept) when any step fails, leaving no temporary.
bool writeFileAtomically(const std::string& path, const std::string& bytes);
} // namespace platform
