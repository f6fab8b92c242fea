/*
 * Merges registered parameters from the command line and from a config file of "key value" lines
 * keyed by short name. After addParam calls, parse seeds the config with every short name and
 * reads the file. apply then passes each value to its callback and records what should be
 * remembered. The file is written only when it was missing or empty.
 */
#include "helper/CmdLineParams.h"

#include <cstdio>

#include "helper/GameHooks.h"
#include "helper/DebugLog.h"

namespace {
const wchar_t* const kSource = L"helper/CmdLineParams.cpp";
} // namespace

FilePath ConfigFile::defaultPath() {
    // The file sits in a folder named after the game's title inside the application data
    // directory.
    return FilePath::getApplicationDataDirectory().append(gameHooks().title).append(L"config.txt");
}

ConfigFile::ConfigFile(FilePath p) : path(std::move(p)) {}

void ConfigFile::read() {
    // A folder, pipe or device: reading it would fail or never end; it is neither read nor written over.
    if (path.exists() && !path.isRegularFile()) {
        DEBUG_LOG(kSource, 29,
                  L"ConfigFile: Could not read " << path.getPath() << L" (not a file); using the default options.");
        return;
    }
    // A missing or empty file leaves fileRead false, so apply stores every remembered parameter's
    // default.
    if (UTF8File::isMissingOrEmpty(path)) return;
    UTF8File file(path);
    std::vector<std::wstring> lines;
    std::wstring line;
    while (!file.readLine(line)) lines.push_back(line);
    readLines(lines);
}

void ConfigFile::readLines(const std::vector<std::wstring>& lines) {
    fileRead = true;
    for (const std::wstring& line : lines) {
        // Splits at the first blank: "-w 1920 x" gives key "-w" and value "1920 x". Lines without
        // a blank or with an empty half are skipped, and a later line wins.
        size_t blank = line.find(L' ');
        if (blank == std::wstring::npos) continue;
        std::wstring key = line.substr(0, blank);
        std::wstring value = line.substr(blank + 1);
        if (key.empty() || value.empty()) continue;
        values[key] = value;
    }
}

void ConfigFile::writeIfMissing() {
    if (!UTF8File::isMissingOrEmpty(path)) return;
    std::wstring text;
    for (const auto& [key, value] : values) {
        // Keys left empty are not written, such as a value parameter given last on the command
        // line.
        if (!value.empty()) text.append(key).append(L" ").append(value).append(L"\n");
    }
    UTF8File::writeWholeFile(path, text);
}

CmdLineParams::CmdLineParams(std::vector<std::wstring> args, FilePath config)
    : arguments(std::move(args)), configPath(std::move(config)) {
    addParam(L"help", L"--help", L"-help", false, L"", this);
}

void CmdLineParams::addParam(const std::wstring& key, const std::wstring& longName, const std::wstring& shortName,
                             bool takesValue, const std::wstring& defaultValue, CmdLineCallback* callback,
                             bool remembered, bool listed) {
    CmdLineParam param;
    param.key = key;
    param.longName = longName;
    param.shortName = shortName;
    param.takesValue = takesValue;
    // An empty default becomes "0", so once the file exists, a value parameter with no default
    // receives "0" as its stored value.
    param.defaultValue = defaultValue.empty() ? std::wstring(L"0") : defaultValue;
    param.callback = callback;
    param.remembered = remembered;
    param.listed = listed;
    params.push_back(param);
}

void CmdLineParams::parse() {
    ConfigFile config(configPath);
    // Seeding gives config.values a key for every parameter before the file is read.
    for (const CmdLineParam& param : params) config.values[param.shortName] = L"";
    config.read();
    apply(config);
    config.writeIfMissing();
}

void CmdLineParams::parse(const std::vector<std::wstring>& configLines) {
    ConfigFile config{FilePath()};
    for (const CmdLineParam& param : params) config.values[param.shortName] = L"";
    config.readLines(configLines);
    apply(config);
}

void CmdLineParams::apply(ConfigFile& config) {
    for (const CmdLineParam& param : params) {
        // arguments.size() stands for no match; only the first occurrence of either name counts.
        size_t match = arguments.size();
        for (size_t i = 0; i < arguments.size(); ++i) {
            if (arguments[i] == param.longName || arguments[i] == param.shortName) {
                match = i;
                break;
            }
        }
        if (!param.remembered) {
            // Only the command line asks for it, and only this once.
            config.values.erase(param.shortName);
            if (match < arguments.size() && param.callback) {
                std::wstring value;
                // The value is whatever argument follows, even another flag; at the end of the
                // list it is empty.
                if (param.takesValue && match + 1 < arguments.size()) value = arguments[match + 1];
                param.callback->handleParam(param, value);
            }
            continue;
        }
        if (match < arguments.size()) {
            std::wstring value;
            if (param.takesValue && match + 1 < arguments.size()) value = arguments[match + 1];
            if (param.callback) param.callback->handleParam(param, value);
            // Asking for help once must not make every later start print it and quit.
            if (param.key == L"help") {
                config.values[param.shortName] = L"0";
            } else {
                config.values[param.shortName] = param.takesValue ? value : std::wstring(L"1");
            }
        } else if (config.fileRead) {
            const std::wstring stored = config.values[param.shortName];
            if (param.takesValue) {
                if (!stored.empty() && param.callback) param.callback->handleParam(param, stored);
            } else if (arguments.empty() && !stored.empty() && stored != L"0" && param.key != L"help") {
                if (param.callback) param.callback->handleParam(param, L"");
            }
        } else {
            // With no file yet, the default is recorded so the file about to be written lists it.
            config.values[param.shortName] = param.defaultValue;
        }
    }
}

std::wstring CmdLineParams::helpText() const {
    std::wstring text;
    text += L"\n" + gameHooks().title + L"\n\nUsage:\n" + gameHooks().title + L".exe";
    for (const CmdLineParam& param : params) {
        // Unlisted parameters are left out of the usage line; the flags section below is fixed
        // text.
        if (!param.listed) continue;
        text += L" " + param.shortName;
        if (param.takesValue) text += L" [val]";
    }
    text += L"\n\nFlags:\n";
    text += L"--width [val] | -w [val]:\tSet the width of the window.\n";
    text += L"--height [val] | -h [val]:\tSet the height of the window.\n";
    text += L"--window | -win:\t\tSets whether to start the game in a window rather than fullscreen.\n";
    text += L"--mute | -m:\t\tSwitches off the sound output.\n";
    text += L"--drawer [name] | -d [name]:\t\tSets the renderer to use. Can be GLESDrawer (newer, more efficient) or "
            L"GLImmediateDrawer (older, more compatible).\n";
    text += L"--audio-api [name] | -a [name]:\t\tSets the audio API to use.  Can be SDL, DirectSound, ASIO, MME, "
            L"ALSA, JACK, OSS, CoreAudio.\n";
    text += L"--debug | -debug:\t\t\t\tOutput debug info to <home dir>/ZelkinDebugFile<some long number>.txt.\n";
    text += L"--help | -help:\t\t\t\tDisplay this help.\n";
    return text;
}

void CmdLineParams::handleParam(const CmdLineParam& param, const std::wstring& value) {
    (void)value;
    // Only help has an action: its text is converted to UTF-8 and written straight to stdout.
    if (param.key != L"help") return;
    std::string bytes;
    UTF8File::wstringToChar(helpText(), bytes);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}
