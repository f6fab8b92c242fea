#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// A machine to join: a host name or address and a UDP port.
struct OnlineAddress {
    std::string host;
    uint16_t port = 29170;

    /// Reads "HOST:PORT", or "HOST" alone for the default port. False for an empty host, a character no host name
    /// or address has, or a port that is not a whole number in 1..65535.
    static bool parse(const std::wstring& text, OnlineAddress& out);
    /// Reads the port given to "--host": empty for the default; false for anything but 1..65535.
    static bool parsePort(const std::wstring& text, uint16_t& port);
    /// "HOST:PORT".
    std::wstring text() const;
};

/// The addresses joined lately, newest first, as "options.txt" keeps them.
class RecentAddresses {
public:
    static constexpr size_t kKept = 4;
    /// Puts an address first, removing an older copy and the oldest beyond kKept.
    void remember(const OnlineAddress& address);
    /// Takes one remembered address (in file order, newest first); false, changing nothing, for one that does not read.
    bool add(const std::wstring& text);
    const std::vector<std::wstring>& list() const { return entries; }

private:
    std::vector<std::wstring> entries;
};
