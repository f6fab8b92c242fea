#pragma once

#include <string>

/// Where "--oscOutput" sends OSC messages: "host:port".
struct OscDestination {
    std::string host;
    int port = 0;

    /// Reads "host:port"; false (and a log entry) for a value without ':' or with a port
    /// that is not a whole number in 1..65535. "-1" means OSC is off and is not logged.
    static bool parse(const std::wstring& value, OscDestination& out);
};
