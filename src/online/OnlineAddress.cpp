/*
 * Reads a typed "host" or "host:port" into a host and port (29170 by default), and keeps recent
 * addresses as normalized "host:port" texts, newest first, at most kKept of them.
 */
#include "src/online/OnlineAddress.h"

#include <algorithm>

namespace {
constexpr size_t kMaxHostLength = 253;

bool hostCharacter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'.' || c == L'-';
}
} // namespace

bool OnlineAddress::parsePort(const std::wstring& text, uint16_t& port) {
    if (text.empty()) {
        port = 29170;
        return true;
    }
    // Longer texts are refused before any arithmetic: their digits would overflow the number.
    if (text.size() > 5) return false;
    long value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') return false;
        // At most five digits, so the value stays at or below 99999.
        value = value * 10 + (c - L'0');
    }
    // Port 0 and values above 65535 are refused.
    if (value < 1 || value > 65535) return false;
    port = static_cast<uint16_t>(value);
    return true;
}

bool OnlineAddress::parse(const std::wstring& text, OnlineAddress& out) {
    // Only the first colon splits: "a:1:2" leaves the port text "1:2", which fails the digit
    // check.
    const size_t colon = text.find(L':');
    const std::wstring host = text.substr(0, colon);
    // Hosts are 1 to 253 ASCII letters, digits, dots and hyphens.
    if (host.empty() || host.size() > kMaxHostLength || !std::all_of(host.begin(), host.end(), hostCharacter))
        return false;
    uint16_t port = 29170;
    if (colon != std::wstring::npos) {
        const std::wstring portText = text.substr(colon + 1);
        // "HOST:" names no port: refused rather than guessed.
        if (portText.empty() || !parsePort(portText, port)) return false;
    }
    // Every character passed hostCharacter, so each fits in one narrow char.
    out.host.assign(host.begin(), host.end());
    out.port = port;
    return true;
}

std::wstring OnlineAddress::text() const {
    return std::wstring(host.begin(), host.end()) + L":" + std::to_wstring(port);
}

void RecentAddresses::remember(const OnlineAddress& address) {
    const std::wstring text = address.text();
    // An address already kept moves to the front instead of appearing twice.
    entries.erase(std::remove(entries.begin(), entries.end(), text), entries.end());
    entries.insert(entries.begin(), text);
    if (entries.size() > kKept) entries.resize(kKept);
}

bool RecentAddresses::add(const std::wstring& text) {
    OnlineAddress address;
    // Unlike remember, add appends at the end and refuses when full or already kept rather than
    // dropping the oldest.
    if (!OnlineAddress::parse(text, address) || entries.size() >= kKept) return false;
    const std::wstring normal = address.text();
    if (std::find(entries.begin(), entries.end(), normal) != entries.end()) return false;
    entries.push_back(normal);
    return true;
}
