// Every file the game writes while it runs (the replay, the settings, a screenshot) on a full disk:
// the write fails, nothing is left behind in the folder (no temporary, no half file, the old file
// whole), and the reason is the system's own text.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SDL2.0Backend/SDL2.0Screenshot.h"
#include "helper/DebugLog.h"
#include "src/RumblorGlobalData.h"
#include "src/options/OptionsFile.h"
#include "src/replay/Replay.h"
#include "tests/support/DiskFull.h"
#include "tests/support/TempFolder.h"

namespace {

std::vector<std::wstring> entries;
void collect(const std::wstring& entry) {
    entries.push_back(entry);
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

/// One writer: writes the file at `path` and says whether it worked, with the reason it gives or logs.
struct Writer {
    const char* what;
    std::function<bool(const std::string& path, std::wstring& reason)> write;
};

} // namespace

TEST(FailedWrites, AFullDiskLeavesNoTemporaryKeepsTheOldFileAndSaysWhy) {
    Replay replay;
    replay.seed = 7;
    replay.updates = 600;
    const std::vector<Writer> writers = {
        {"replay",
         [&](const std::string& path, std::wstring& reason) {
             std::string text;
             const bool saved = replay.save(FilePath(std::wstring(path.begin(), path.end())), text);
             reason.assign(text.begin(), text.end());
             return saved;
         }},
        {"options",
         [](const std::string& path, std::wstring&) {
             return OptionsFile::save(FilePath(std::wstring(path.begin(), path.end())), RumblorGlobalData());
         }},
        {"screenshot",
         [](const std::string& path, std::wstring&) {
             const std::vector<uint8_t> grey(64 * 48 * 3, 128);
             return screenshot::savePng(FilePath(std::wstring(path.begin(), path.end())), grey, 64, 48);
         }},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.what);
        TempFolder folder;
        const std::string target = folder.file("files/written");
        std::filesystem::create_directories(folder.file("files"));
        TempFolder::write(target, "the file as it was");
        std::wstring reason;
        entries.clear();
        DebugLog::instance().setListener(&collect);
        {
            DiskFull full(4);
            EXPECT_FALSE(writer.write(target, reason));
        }
        DebugLog::instance().setListener(nullptr);
        EXPECT_EQ(namesIn(folder.file("files")), std::vector<std::string>{"written"});
        EXPECT_EQ(TempFolder::read(target), "the file as it was");
        // The reason, given back or logged, is the system's: EFBIG here, ENOSPC on a really full disk.
        for (const std::wstring& entry : entries) reason += entry;
        EXPECT_NE(reason.find(L"File too large"), std::wstring::npos) << std::string(reason.begin(), reason.end());

        // With room again the same write works and leaves only the file.
        std::wstring unused;
        EXPECT_TRUE(writer.write(target, unused));
        EXPECT_EQ(namesIn(folder.file("files")), std::vector<std::string>{"written"});
        EXPECT_NE(TempFolder::read(target), "the file as it was");
    }
}
