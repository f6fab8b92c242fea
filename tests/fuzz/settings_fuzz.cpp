// One input is "config.txt", "keyconfig.txt" and a command line: the settings files are read,
// written when missing or empty, and every parameter reaches its callback.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "helper/CmdLineParams.h"
#include "helper/KeyManager.h"

namespace {
std::string folder;

struct Recorder : CmdLineCallback {
    size_t calls = 0;
    void handleParam(const CmdLineParam& param, const std::wstring& value) override {
        calls += param.key.size() + value.size();
    }
};

void put(const std::string& path, const std::string& bytes, bool present) {
    std::remove(path.c_str());
    if (present) std::ofstream(path, std::ios::binary) << bytes;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/rumblor-fuzz-settings-XXXXXX";
    folder = mkdtemp(pattern);
    std::freopen("/dev/null", "w", stdout); // "--help" prints the help text
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string config = folder + "/config.txt", keys = folder + "/keyconfig.txt";
    put(config, input.ConsumeRandomLengthString(4096), input.ConsumeBool());
    put(keys, input.ConsumeRandomLengthString(4096), input.ConsumeBool());
    std::vector<std::wstring> arguments;
    while (input.remaining_bytes() > 0 && arguments.size() < 24) {
        std::wstring argument;
        UTF8File::charToWstring(input.ConsumeRandomLengthString(64), argument);
        arguments.push_back(argument);
    }

    Recorder recorder;
    CmdLineParams params(arguments, FilePath(std::wstring(config.begin(), config.end())));
    params.addParam(L"width", L"--width", L"-w", true, L"-1", &recorder);
    params.addParam(L"height", L"--height", L"-h", true, L"-1", &recorder);
    params.addParam(L"window", L"--window", L"-win", false, L"", &recorder);
    params.addParam(L"mute", L"--mute", L"-m", false, L"", &recorder);
    params.addParam(L"drawer", L"--drawer", L"-d", true, L"", &recorder);
    params.addParam(L"audioAPI", L"--audio-api", L"-a", true, L"SDL", &recorder);
    params.addParam(L"oscOutput", L"--oscOutput", L"-oo", true, L"-1", &recorder);
    params.parse();

    KeyManager manager{FilePath(std::wstring(keys.begin(), keys.end()))};
    manager.bind(L"Escape", L"Escape", true);
    manager.bind(L"P3Up", L"w", true);
    std::vector<std::wstring> actions;
    for (const auto& [key, action] : manager.getBindings()) manager.getActions(key, actions);
    return 0;
}
