// One input is "config.txt", "keyconfig.txt", "options.txt" and a command line, all in memory: each file's
// bytes are cut into lines as the file reader cuts them and handed to its parser, and every parameter
// reaches its callback. Nothing touches the disk (reading and writing the files themselves is tested
// in the unit tests), so each input costs only the parsing.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <string>
#include <vector>

#include "helper/CmdLineParams.h"
#include "helper/KeyManager.h"
#include "helper/UTF8File.h"
#include "src/RumblorGlobalData.h"
#include "src/options/OptionsFile.h"

namespace {
struct Recorder : CmdLineCallback {
    size_t calls = 0;
    void handleParam(const CmdLineParam& param, const std::wstring& value) override {
        calls += param.key.size() + value.size();
    }
};

/// The file's lines as the settings files' reader gives them: after a byte-order mark, cut at each
/// line feed, a carriage return before it dropped, each line decoded from UTF-8.
std::vector<std::wstring> linesOf(const std::string& bytes) {
    std::vector<std::wstring> lines;
    size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::wstring text;
        if (!line.empty()) UTF8File::charToWstring(line, text);
        lines.push_back(text);
        start = end + 1;
    }
    return lines;
}

std::wstring joined(const std::vector<std::wstring>& lines) {
    std::wstring text;
    for (const std::wstring& line : lines) text += line + L"\n";
    return text;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::freopen("/dev/null", "w", stdout); // "--help" prints the help text
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::vector<std::wstring> config = linesOf(input.ConsumeRandomLengthString(4096));
    const std::vector<std::wstring> keys = linesOf(input.ConsumeRandomLengthString(4096));
    const std::vector<std::wstring> options = linesOf(input.ConsumeRandomLengthString(4096));
    std::vector<std::wstring> arguments;
    while (input.remaining_bytes() > 0 && arguments.size() < 24) {
        std::wstring argument;
        UTF8File::charToWstring(input.ConsumeRandomLengthString(64), argument);
        arguments.push_back(argument);
    }

    Recorder recorder;
    CmdLineParams params(arguments, FilePath());
    params.addParam(L"width", L"--width", L"-w", true, L"-1", &recorder);
    params.addParam(L"height", L"--height", L"-h", true, L"-1", &recorder);
    params.addParam(L"window", L"--window", L"-win", false, L"", &recorder);
    params.addParam(L"mute", L"--mute", L"-m", false, L"", &recorder);
    params.addParam(L"drawer", L"--drawer", L"-d", true, L"", &recorder);
    params.addParam(L"audioAPI", L"--audio-api", L"-a", true, L"SDL", &recorder);
    params.addParam(L"oscOutput", L"--oscOutput", L"-oo", true, L"-1", &recorder);
    params.parse(config);

    KeyManager manager{FilePath()};
    manager.readLines(keys);
    manager.bind(L"Escape", L"Escape", true);
    manager.bind(L"P3Up", L"w", true);
    std::vector<std::wstring> actions;
    for (const auto& [key, action] : manager.getBindings()) manager.getActions(key, actions);

    RumblorGlobalData game;
    std::wstring problem;
    if (OptionsFile::parse(joined(options), game, problem)) OptionsFile::format(game);
    return 0;
}
