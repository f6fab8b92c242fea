#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "helper/CmdLineParams.h"
#include "helper/DebugLog.h"
#include "helper/KeyManager.h"
#include "platform/FileSystem.h"
#include "tests/support/TempFolder.h"

namespace {
const std::string kBom = "\xEF\xBB\xBF";

std::vector<std::wstring> logged;
void collect(const std::wstring& entry) {
    logged.push_back(entry);
}
bool sawInLog(const std::wstring& text) {
    for (const auto& e : logged)
        if (e.find(text) != std::wstring::npos) return true;
    return false;
}

/// Makes every write beyond `bytes` fail as on a full disk (EFBIG instead of ENOSPC), for this process only.
struct DiskFull {
    explicit DiskFull(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFull() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }
    rlimit saved{};
    void (*oldHandler)(int) = nullptr;
};

struct Recorder : CmdLineCallback {
    void handleParam(const CmdLineParam&, const std::wstring&) override {}
};

void parseWidthOnly(const FilePath& config, std::vector<std::wstring> args) {
    Recorder recorder;
    CmdLineParams params(std::move(args), config);
    params.addParam(L"width", L"--width", L"-w", true, L"-1", &recorder);
    params.parse();
}

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}
} // namespace

TEST(AtomicWrite, ReplacesAWholeFileAndLeavesNoTemporaryBehind) {
    TempFolder folder;
    const std::string target = folder.file("settings.txt");
    TempFolder::write(target, "old and longer content");
    ASSERT_TRUE(platform::writeFileAtomically(target, "new"));
    EXPECT_EQ(TempFolder::read(target), "new");
    EXPECT_EQ(entriesOf(folder.path).size(), 3u) << "home, config and the file only";

    {
        DiskFull full(2);
        EXPECT_FALSE(platform::writeFileAtomically(target, "does not fit"));
    }
    EXPECT_EQ(TempFolder::read(target), "new") << "a failed write keeps the old file whole";
    EXPECT_EQ(entriesOf(folder.path).size(), 3u);
    EXPECT_FALSE(platform::writeFileAtomically(folder.file("no/such/folder/file.txt"), "x"));
}

TEST(SettingsFiles, AFullDiskOnTheFirstRunLeavesNothingAndTheNextRunWritesTheFiles) {
    TempFolder folder;
    const FilePath config(folder.wfile("config/Rumblor!/config.txt"));
    const FilePath keys(folder.wfile("config/Rumblor!/keyconfig.txt"));
    {
        DiskFull full(0);
        parseWidthOnly(config, {});
        KeyManager manager(keys);
        manager.bind(L"Escape", L"Escape", true);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("config/Rumblor!/config.txt")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("config/Rumblor!/keyconfig.txt")));

    parseWidthOnly(config, {});
    {
        KeyManager manager(keys);
        manager.bind(L"Escape", L"Escape", true);
    }
    EXPECT_EQ(TempFolder::read(folder.file("config/Rumblor!/config.txt")), kBom + "-help 0\n-w -1\n");
    EXPECT_EQ(TempFolder::read(folder.file("config/Rumblor!/keyconfig.txt")), kBom + "Escape Escape\n");
}

TEST(SettingsFiles, ZeroByteFilesCountAsMissingWhileFilesWithContentAreKept) {
    TempFolder folder;
    const std::string config = folder.file("config/Rumblor!/config.txt");
    const std::string keys = folder.file("config/Rumblor!/keyconfig.txt");
    TempFolder::write(config, "");
    TempFolder::write(keys, "");
    parseWidthOnly(FilePath(folder.wfile("config/Rumblor!/config.txt")), {L"-w", L"800"});
    {
        KeyManager manager{FilePath(folder.wfile("config/Rumblor!/keyconfig.txt"))};
        EXPECT_TRUE(manager.isCreatedFromDefaults());
        manager.bind(L"Escape", L"Escape", true);
    }
    EXPECT_EQ(TempFolder::read(config), kBom + "-help 0\n-w 800\n");
    EXPECT_EQ(TempFolder::read(keys), kBom + "Escape Escape\n");

    parseWidthOnly(FilePath(folder.wfile("config/Rumblor!/config.txt")), {L"-w", L"1024"});
    EXPECT_EQ(TempFolder::read(config), kBom + "-help 0\n-w 800\n");
}

TEST(SettingsFiles, AKeyFileMadeWhileTheGameRunsIsNotOverwrittenAtExit) {
    TempFolder folder;
    const std::string keys = folder.file("config/Rumblor!/keyconfig.txt");
    {
        KeyManager manager{FilePath(folder.wfile("config/Rumblor!/keyconfig.txt"))};
        manager.bind(L"Escape", L"Escape", true);
        TempFolder::write(keys, "Escape q\n");
    }
    EXPECT_EQ(TempFolder::read(keys), "Escape q\n");
}

TEST(SettingsFiles, AFolderInPlaceOfASettingsFileIsLogged) {
    TempFolder folder;
    std::filesystem::create_directories(folder.file("config/Rumblor!/config.txt"));
    std::filesystem::create_directories(folder.file("config/Rumblor!/keyconfig.txt"));
    logged.clear();
    DebugLog::instance().setListener(&collect);
    parseWidthOnly(FilePath(folder.wfile("config/Rumblor!/config.txt")), {L"-w", L"800"});
    {
        KeyManager manager{FilePath(folder.wfile("config/Rumblor!/keyconfig.txt"))};
        manager.bind(L"Escape", L"Escape", true);
        std::vector<std::wstring> actions;
        manager.getActions(L"Escape", actions);
        EXPECT_EQ(actions, std::vector<std::wstring>{L"Escape"});
    }
    DebugLog::instance().setListener(nullptr);
    EXPECT_TRUE(sawInLog(L"config.txt is a folder, not a file"));
    EXPECT_TRUE(sawInLog(L"keyconfig.txt is a folder, not a file"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("config/Rumblor!/config.txt")));
}
