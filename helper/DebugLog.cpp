/*
 * Implements the process-wide log: each entry is collected in a string stream, then either kept by
 * the calling thread's innermost DebugLogHold or passed to write(). write() hands the entry to the
 * listener and, when logging is enabled, appends it to the file. Holds form a per-thread stack
 * through their outer pointers, so their construction and destruction must nest.
 */
#include "helper/DebugLog.h"

#include <ctime>

#include "helper/FilePath.h"

namespace {
/// The calling thread's innermost hold; null while its entries are written.
thread_local DebugLogHold* currentHold = nullptr;
} // namespace

DebugLog& DebugLog::instance() {
    static DebugLog log;
    return log;
}

DebugLog::DebugLog() {
    // The time in seconds at first use keeps different runs from writing to the same file.
    std::wstring name = L"ZelkinDebugFile-" + std::to_wstring(static_cast<long long>(std::time(nullptr))) + L".txt";
    file.setFilePath(FilePath::getHomeDirectory().append(name));
}

std::wostringstream& DebugLog::stream() {
    return currentHold ? currentHold->entry : entry;
}

void DebugLog::writeEntry() {
    if (DebugLogHold* hold = currentHold) {
        hold->entries.push_back(hold->entry.str());
        // Emptying the text and clearing the stream's state lets the next entry start fresh.
        hold->entry.str(std::wstring());
        hold->entry.clear();
        return;
    }
    std::wstring text = entry.str();
    entry.str(std::wstring());
    entry.clear();
    write(text);
}

void DebugLog::writeHeld(const std::vector<std::wstring>& entries) {
    for (const std::wstring& text : entries) write(text);
}

void DebugLog::write(const std::wstring& text) {
    // The listener sees every entry, whether or not writing to the file is enabled.
    if (listener) listener(text);
    if (enabled && !file.hasFailed()) file.writeString(text, true);
}

DebugLogHold::DebugLogHold() : outer(currentHold) {
    currentHold = this;
}

DebugLogHold::~DebugLogHold() {
    currentHold = outer;
}

std::vector<std::wstring> DebugLogHold::take() {
    std::vector<std::wstring> taken;
    taken.swap(entries);
    return taken;
}

std::wostream& operator<<(std::wostream& out, const std::string& text) {
    // Converting "" would log its own complaint in the middle of this entry.
    if (text.empty() || text[0] == '\0') return out;
    std::wstring wide;
    UTF8File::charToWstring(text, wide);
    return out << wide;
}

std::wostream& operator<<(std::wostream& out, std::string_view text) {
    return out << std::string(text);
}
