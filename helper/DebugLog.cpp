#include "helper/DebugLog.h"

#include <ctime>

#include "helper/FilePath.h"

DebugLog& DebugLog::instance() {
    static DebugLog log;
    return log;
}

DebugLog::DebugLog() {
    std::wstring name = L"ZelkinDebugFile-" + std::to_wstring(static_cast<long long>(std::time(nullptr))) + L".txt";
    file.setFilePath(FilePath::getHomeDirectory().append(name));
}

void DebugLog::writeEntry() {
    std::wstring text = entry.str();
    entry.str(std::wstring());
    entry.clear();
    if (listener) listener(text);
    if (enabled && !file.hasFailed()) file.writeString(text, true);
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
