#pragma once

#include <string>
#include <vector>

#include "helper/FilePath.h"

class RumblorGlobalData;

/// The options chosen on the options screen, kept between runs in "options.txt" in the settings folder
/// (beside "config.txt"): UTF-8 with a byte-order mark, one "name value" line per option. To keep another
/// option, add one row to the field table in OptionsFile.cpp; files without the new line keep its default.
/// Lines of options this build does not know are kept and written back after its own.
class OptionsFile {
public:
    /// The lines `parse` passed over, by name only (values may hold addresses).
    struct Skipped {
        /// Names this build does not know; their lines are kept in the data and written back.
        std::vector<std::wstring> unknown;
        /// Known names whose value this build cannot use; those options keep their defaults.
        std::vector<std::wstring> badValue;
    };

    /// "options.txt" in this user's settings folder.
    static FilePath defaultPath();
    /// The file's text for these settings, one line per option in table order.
    static std::wstring format(const RumblorGlobalData& data);
    /// Applies every usable line of the text to the data and keeps the lines of unknown options there. When a
    /// line is not "name value" at all, leaves the data untouched and returns false with `problem` naming it.
    static bool parse(const std::wstring& text, RumblorGlobalData& data, std::wstring& problem,
                      Skipped* skipped = nullptr);
    /// Reads the file into the data. A missing file changes nothing; a file that cannot be understood
    /// leaves the defaults and writes a log entry, as do lines passed over. True when the file was read.
    static bool load(const FilePath& path, RumblorGlobalData& data);
    /// Replaces the file with the data's options in one step, so a crash never leaves half a file.
    static bool save(const FilePath& path, const RumblorGlobalData& data);
};
