#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "helper/UTF8File.h"

// The process-wide debug log. Every significant step or failure writes one entry:
// the message, a line of ten tabs with the source file and line, and an empty line.
// Entries reach "ZelkinDebugFile-<seconds>.txt" in the home folder only after
// logging has been enabled ("--debug"); otherwise they are discarded at once.
class DebugLog {
public:
    /// The one log, made on first use.
    static DebugLog& instance();

    /// Collects the pieces of the current entry.
    std::wostringstream& stream() { return entry; }
    /// Writes the collected entry to the file when enabled, then discards it.
    void writeEntry();
    /// Switches writing on or off; entries before switching on are lost.
    void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }
    /// The file the log writes to.
    const FilePath& getFilePath() const { return file.getFilePath(); }

    /// Lets tests see entries without a file: every finished entry is also handed here.
    using Listener = void (*)(const std::wstring& entry);
    void setListener(Listener l) { listener = l; }

private:
    DebugLog();
    UTF8File file;
    std::wostringstream entry;
    bool enabled = false;
    Listener listener = nullptr;
};

/// Narrow (UTF-8) text streamed into the log is widened.
std::wostream& operator<<(std::wostream& out, const std::string& text);
std::wostream& operator<<(std::wostream& out, std::string_view text);

/// Writes one log entry. `source` is the repository path of the file that logs,
/// `line` the line number recorded with the message, `message` any stream expression.
#define DEBUG_LOG(source, line, message)                                                                               \
    do {                                                                                                               \
        std::wostringstream& debugLogStream_ = ::DebugLog::instance().stream();                                        \
        debugLogStream_ << message << L"\n\t\t\t\t\t\t\t\t\t\t(" << source << L"  line:" << (line) << L")\n\n";        \
        ::DebugLog::instance().writeEntry();                                                                           \
    } while (0)
