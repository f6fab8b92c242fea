#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "helper/UTF8File.h"

// The process-wide debug log. Every significant step or failure writes one entry:
// the message, a line of ten tabs with the source file and line, and an empty line.
// Entries reach "ZelkinDebugFile-<seconds>.txt" in the home folder only after
// logging has been enabled ("--debug"); otherwise they are discarded at once.
class DebugLog {
public:
    /// The one log, made on first use.
    static DebugLog& instance();

    /// Collects the pieces of the current entry (of the calling thread's hold, when it has one).
    std::wostringstream& stream();
    /// Writes the collected entry to the file when enabled, then discards it; under a hold, keeps it there.
    void writeEntry();
    /// Main thread: writes entries a hold kept, oldest first, as if they were made now.
    void writeHeld(const std::vector<std::wstring>& entries);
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
    void write(const std::wstring& text);
    UTF8File file;
    std::wostringstream entry;
    bool enabled = false;
    Listener listener = nullptr;
};

/// While it lives, the entries its thread makes are kept in it instead of written: a thread
/// other than the main one, which alone writes the log, hands them over with take().
/// Holds nest on one thread; the innermost one keeps the entries.
class DebugLogHold {
public:
    DebugLogHold();
    ~DebugLogHold();
    DebugLogHold(const DebugLogHold&) = delete;
    DebugLogHold& operator=(const DebugLogHold&) = delete;

    /// The entries kept so far, oldest first; the hold keeps collecting.
    std::vector<std::wstring> take();

private:
    friend class DebugLog;
    DebugLogHold* outer;
    std::wostringstream entry;
    std::vector<std::wstring> entries;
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
