#pragma once

#include <string>
#include <vector>

// Where the user's and the program's folders are. UTF-8 paths with '/' separators.
namespace platform {
/// $XDG_CONFIG_HOME, else $HOME/.config; empty when neither is known.
std::string applicationDataFolder();
/// $HOME, else the account's folder from the password database; empty when neither names one.
std::string homeFolder();
/// The folder holding the running program, from /proc/self/exe.
std::string executableFolder();
/// The usual font folders: system-wide first, then the user's.
std::vector<std::string> fontFolders();
} // namespace platform
