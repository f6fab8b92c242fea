#pragma once

#include <string>
#include <vector>

// A path held as a wide string with '/' as separator, with the queries and
// folder look-ups the program needs. The file system itself is reached only
// through the platform layer.
class FilePath {
public:
    FilePath() = default;
    FilePath(std::wstring p) : path(std::move(p)) {}
    FilePath(const wchar_t* p) : path(p) {}

    const std::wstring& getPath() const { return path; }
    bool empty() const { return path.empty(); }

    /// False for an empty path; otherwise whether the file system knows the path.
    bool exists() const;
    /// Whether the path names a directory; logs when the path cannot be examined.
    bool isDirectory() const;
    /// Whether the path names a regular file (links followed): one that reading ends, unlike a folder, pipe or device.
    bool isRegularFile() const;
    /// Creates the one directory the path names (its parent must exist).
    bool createDirectory() const;
    /// The text before the last '/', or the whole path.
    FilePath getParent() const;
    /// The text after the last '/', or the whole path.
    std::wstring getFileName() const;
    /// The file name cut before its last '.'.
    std::wstring getFileNameWithoutExtension() const;
    /// The text after the last '.'; empty for an empty path or a directory.
    std::wstring getExtension() const;
    /// Entries of a directory, without "." and ".."; 0 for anything else.
    int getNumChildren() const;
    /// The child with that index as "<path>/<name>", or an empty path.
    FilePath getChild(int index) const;
    /// "<path>/<name>".
    FilePath append(const std::wstring& name) const;

    /// $XDG_CONFIG_HOME, else ~/.config; empty when neither is known.
    static FilePath getApplicationDataDirectory();
    /// $HOME; empty when not set.
    static FilePath getHomeDirectory();
    /// The folder of the running program's file.
    static FilePath getExecutableDirectory();
    /// The folders where fonts are installed on this system.
    static std::vector<FilePath> getFontDirectories();

    bool operator==(const FilePath& other) const { return path == other.path; }

private:
    std::wstring path;
};
