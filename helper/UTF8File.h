#pragma once

#include <fstream>
#include <string>

#include "helper/FilePath.h"

// A text file read or written line by line in UTF-8, beginning with a byte-order
// mark. One object either reads or writes: the first call decides.
class UTF8File {
public:
    UTF8File() = default;
    explicit UTF8File(FilePath path) : filePath(std::move(path)) {}
    ~UTF8File();
    UTF8File(const UTF8File&) = delete;
    UTF8File& operator=(const UTF8File&) = delete;

    /// Sets the path; warns when one was set already.
    void setFilePath(const FilePath& path);
    const FilePath& getFilePath() const { return filePath; }
    /// Appends UTF-8 text, opening (and truncating) the file on the first call.
    void writeString(const std::wstring& text, bool flush = false);
    /// Reads the next line into `line`; true once the end of the file is reached
    /// and there is no line left to use.
    bool readLine(std::wstring& line);
    /// Whether the file could not be opened (final).
    bool hasFailed() const { return failed; }

    /// Writes a whole settings file (byte-order mark, then `text` in UTF-8) through a temporary
    /// file renamed into place, creating missing folders; logs and returns false on failure.
    static bool writeWholeFile(const FilePath& path, const std::wstring& text);
    /// Whether a settings file should be treated as absent: missing, or holding zero bytes.
    static bool isMissingOrEmpty(const FilePath& path);

    /// Wide string to UTF-8; `bytes` gets exactly the converted length.
    static void wstringToChar(const std::wstring& text, std::string& bytes);
    /// UTF-8 up to the first zero byte to a wide string; malformed bytes become U+FFFD.
    static void charToWstring(const std::string& bytes, std::wstring& text);

private:
    void initStream(bool forReading);
    static void checkParentDir(const FilePath& filePath);

    FilePath filePath;
    std::fstream stream;
    bool failed = false;
    bool open = false;
};
