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
/// Where the program's data (fonts/, sounds/) is: the program's own folder when it holds them (a build), else
/// "../share/<program file name>" from there (an installation) when that exists, else the program's folder.
std::string dataFolder();
/// Where pictures the user keeps go: $XDG_PICTURES_DIR, else the folder "user-dirs.dirs" in the settings folder
/// names, else the home folder's "Pictures"; empty when unknown.
std::string picturesFolder();
/// The folder a "user-dirs.dirs" file gives for `name` ("XDG_PICTURES_DIR"), with "$HOME" replaced by `home`;
/// empty when the file does not name one that is absolute or under $HOME.
std::string userDirectory(const std::string& settingsFile, const std::string& name, const std::string& home);
/// The usual font folders: system-wide first, then the user's.
std::vector<std::string> fontFolders();
} // namespace platform
