#include "src/options/OscDestination.h"

#include "helper/DebugLog.h"

namespace {
const int kMaxPort = 65535;

/// Host names are plain ASCII; anything else cannot be a usable name.
std::string narrow(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t c : text) out.push_back(c < 128 ? static_cast<char>(c) : '?');
    return out;
}
} // namespace

bool OscDestination::parse(const std::wstring& value, OscDestination& out) {
    if (value == L"-1") return false;
    const size_t colon = value.find(L':');
    // ":9000" names no host: refused like a value without a port.
    if (colon == std::wstring::npos || colon == 0) {
        DEBUG_LOG(L"src/options/OscDestination.cpp", 61,
                  L"OptionsScreen: Ignoring oscOutput without a port (expected host:port): " << value);
        return false;
    }
    const std::wstring portText = value.substr(colon + 1);
    long port = 0;
    bool digitsOnly = !portText.empty() && portText.size() <= 5;
    // Longer texts are refused before any arithmetic: their digits would overflow the number.
    for (wchar_t c : digitsOnly ? portText : std::wstring()) {
        if (c < L'0' || c > L'9') {
            digitsOnly = false;
            break;
        }
        port = port * 10 + (c - L'0');
    }
    if (!digitsOnly || port < 1 || port > kMaxPort) {
        DEBUG_LOG(L"src/options/OscDestination.cpp", 67,
                  L"OptionsScreen: Ignoring oscOutput with a port outside 1..65535: " << value);
        return false;
    }
    out.host = narrow(value.substr(0, colon));
    out.port = static_cast<int>(port);
    return true;
}
