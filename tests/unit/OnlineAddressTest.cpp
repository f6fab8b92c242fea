/*
 * Checks how typed server addresses are read. OnlineAddress::parse splits a host from an optional
 * port, and parsePort reads a port on its own. RecentAddresses keeps a short list of addresses,
 * newest first and without repeats. A missing port means 29170 in both parse and parsePort.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "src/online/OnlineAddress.h"

TEST(OnlineAddress, ReadsHostAndPortAndRefusesWhatCannotBeOne) {
    struct Case {
        const wchar_t* text;
        bool ok;
        const char* host;
        uint16_t port;
    };
    const Case cases[] = {
        {L"127.0.0.1:29170", true, "127.0.0.1", 29170},
        {L"arena.example.org:4000", true, "arena.example.org", 4000},
        {L"my-box", true, "my-box", 29170}, // no port: the usual one
        {L"host:65535", true, "host", 65535},
        {L"host:1", true, "host", 1},
        {L"", false, "", 0},
        {L":29170", false, "", 0},                    // no host
        {L"host:", false, "", 0},                     // a colon and no port
        {L"host:0", false, "", 0},                    // below the ports
        {L"host:65536", false, "", 0},                // above them
        {L"host:99999999999999999999", false, "", 0}, // would overflow
        {L"host:12a", false, "", 0},
        {L"host:1:2", false, "", 0},
        {L"ho st:29170", false, "", 0},
        {L"h\u00f6st:29170", false, "", 0}, // not a plain host name
        {L"host;rm -rf:29170", false, "", 0},
    };
    for (const Case& c : cases) {
        OnlineAddress address;
        EXPECT_EQ(OnlineAddress::parse(c.text, address), c.ok) << std::wstring(c.text).size();
        // Refused text leaves nothing in address to check.
        if (!c.ok) continue;
        EXPECT_EQ(address.host, c.host);
        EXPECT_EQ(address.port, c.port);
    }
    uint16_t port = 0;
    EXPECT_TRUE(OnlineAddress::parsePort(L"", port));
    EXPECT_EQ(port, 29170);
    EXPECT_TRUE(OnlineAddress::parsePort(L"4000", port));
    EXPECT_EQ(port, 4000);
    // Text that is not digits, such as a command-line option, is refused rather than read as no
    // port.
    EXPECT_FALSE(OnlineAddress::parsePort(L"--window", port));
    EXPECT_FALSE(OnlineAddress::parsePort(L"70000", port));
}

TEST(RecentAddresses, NewestFirstWithoutCopiesAndOnlyAFew) {
    RecentAddresses recent;
    for (int port = 1; port <= 6; ++port) recent.remember({"host", static_cast<uint16_t>(port)});
    // Six addresses are remembered, and the list stops at kKept, keeping the newest.
    ASSERT_EQ(recent.list().size(), RecentAddresses::kKept);
    EXPECT_EQ(recent.list().front(), L"host:6");
    // Remembering an address already listed moves it to the front instead of adding a second
    // entry.
    recent.remember({"host", 4});
    EXPECT_EQ(recent.list().front(), L"host:4");
    EXPECT_EQ(std::count(recent.list().begin(), recent.list().end(), L"host:4"), 1);

    // Read back in file order: what does not read, or repeats, is left out and the rest kept.
    RecentAddresses read;
    // add appends in file order and returns false for a repeat or for text that does not parse,
    // which is then left out.
    EXPECT_TRUE(read.add(L"a:1"));
    EXPECT_FALSE(read.add(L"a:1"));
    EXPECT_FALSE(read.add(L"a:0"));
    EXPECT_TRUE(read.add(L"b"));
    // An entry given without a port is stored with the usual port written out.
    EXPECT_EQ(read.list(), (std::vector<std::wstring>{L"a:1", L"b:29170"}));
}
