#pragma once

#include <map>
#include <string>
#include <vector>

#include "helper/UTF8File.h"

class CmdLineCallback;

/// One registered command-line parameter.
struct CmdLineParam {
    std::wstring key;                    ///< name the callback sees, e.g. "width"
    std::wstring longName;               ///< e.g. "--width"
    std::wstring shortName;              ///< e.g. "-w"; also the key in "config.txt"
    bool takesValue = false;             ///< followed by a value
    std::wstring defaultValue;           ///< an empty default is stored as "0"
    CmdLineCallback* callback = nullptr; ///< not owned
    bool remembered = true;              ///< kept in "config.txt"; a one-off request ("--replay") is not
    bool listed = true;                  ///< named in the help's usage line, whose text is fixed
};

/// Told about each parameter that is given (value empty for flags).
class CmdLineCallback {
public:
    virtual ~CmdLineCallback() = default;
    virtual void handleParam(const CmdLineParam& param, const std::wstring& value) = 0;
};

/// "config.txt" in the settings folder: remembered parameter values by short name.
class ConfigFile {
public:
    /// Path of "config.txt" for this user.
    static FilePath defaultPath();

    explicit ConfigFile(FilePath path);
    /// Reads the file when it exists (sets fileRead).
    void read();
    /// Takes the lines of a file ("key value" each) as read() does once it has opened one (sets fileRead).
    void readLines(const std::vector<std::wstring>& lines);
    /// Writes every non-empty value in key order, unless the file exists already.
    void writeIfMissing();

    std::map<std::wstring, std::wstring> values;
    bool fileRead = false;

private:
    FilePath path;
};

/// The registry of command-line parameters, filled from the arguments and "config.txt".
class CmdLineParams : public CmdLineCallback {
public:
    explicit CmdLineParams(std::vector<std::wstring> arguments, FilePath configPath = ConfigFile::defaultPath());

    /// Appends one parameter record.
    void addParam(const std::wstring& key, const std::wstring& longName, const std::wstring& shortName, bool takesValue,
                  const std::wstring& defaultValue, CmdLineCallback* callback, bool remembered = true,
                  bool listed = true);
    /// Tells every callback about its parameter; writes "config.txt" on a first run.
    void parse();
    /// As parse(), with "config.txt" holding these lines; nothing is read from or written to the disk.
    void parse(const std::vector<std::wstring>& configLines);
    /// Prints the help text for "help".
    void handleParam(const CmdLineParam& param, const std::wstring& value) override;

    const std::vector<CmdLineParam>& getParams() const { return params; }
    /// The help text as printed.
    std::wstring helpText() const;

private:
    /// Hands every parameter its value from the arguments or the file's values, and notes what is remembered.
    void apply(ConfigFile& config);

    std::vector<std::wstring> arguments;
    std::vector<CmdLineParam> params;
    FilePath configPath;
};
