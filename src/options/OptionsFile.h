#pragma once

#include <string>

#include "helper/FilePath.h"

class RumblorGlobalData;

/// The options chosen on the options screen, kept between runs in "options.txt" in the settings folder
/// (beside "config.txt"): UTF-8 with a byte-order mark, one "name value" line per option. To keep another
/// option, add one row to the field table in OptionsFile.cpp; files without the new line keep its default.
class OptionsFile {
public:
    /// "options.txt" in this user's settings folder.
    static FilePath defaultPath();
    /// The file's text for these settings, one line per option in table order.
    static std::wstring format(const RumblorGlobalData& data);
    /// Applies the text to the data; on any line it does not understand, leaves the data untouched and
    /// returns false with `problem` naming the line.
    static bool parse(const std::wstring& text, RumblorGlobalData& data, std::wstring& problem);
    /// Reads the file into the data. A missing file changes nothing; a file that cannot be understood
    /// leaves the defaults and writes a log entry. True when options were taken from the file.
    static bool load(const FilePath& path, RumblorGlobalData& data);
    /// Replaces the file with the data's options in one step, so a crash never leaves half a file.
    static bool save(const FilePath& path, const RumblorGlobalData& data);
};
