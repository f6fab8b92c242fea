/*
 * Checks how settings files are written and read. platform::writeFileAtomically replaces a file
 * whole or not at all, and a full disk on the first run leaves nothing, so the next run starts
 * fresh. Empty files count as absent, a key file made while the game runs is kept, and folders or
 * named pipes in a settings file's place are neither opened nor replaced. The debug log listener
 * fills logged, so the tests can search its messages with sawInLog.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "helper/CmdLineParams.h"
#include "helper/DebugLog.h"
#include "helper/KeyManager.h"
#include "platform/FileSystem.h"
#include "src/RumblorGlobalData.h"
#include "src/options/OptionsFile.h"
#include "tests/support/DiskFull.h"
#include "tests/support/TempFolder.h"

namespace {
// Every settings file the game writes is expected to start with kBom.
const std::string kBom = "\xEF\xBB\xBF";

// This is global because the log listener is a plain function; the test that uses it clears it
// first.
std::vector<std::wstring> logged;
void collect(const std::wstring& entry) {
    logged.push_back(entry);
}
bool sawInLog(const std::wstring& text) {
    for (const auto& e : logged)
        if (e.find(text) != std::wstring::npos) return true;
    return false;
}

// No parameter values are needed, only the effect parsing has on the config file.
struct Recorder : CmdLineCallback {
    void handleParam(const CmdLineParam&, const std::wstring&) override {}
};

// Registers only -w/--width, with default -1, then parses args, which reads the config file and
// writes it as well.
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
    // The folder holds home, config and the file, so any temporary left behind would show as a
    // fourth entry.
    EXPECT_EQ(entriesOf(folder.path).size(), 3u) << "home, config and the file only";

    {
        DiskFull full(2);
        // While full is in scope the write fails, and the target must keep its old contents.
        EXPECT_FALSE(platform::writeFileAtomically(target, "does not fit"));
    }
    EXPECT_EQ(TempFolder::read(target), "new") << "a failed write keeps the old file whole";
    EXPECT_EQ(entriesOf(folder.path).size(), 3u);
    // A write whose parent folder is missing also fails.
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
    // After the failed first run neither file exists, not even as an empty one.
    EXPECT_FALSE(std::filesystem::exists(folder.file("config/Rumblor!/config.txt")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("config/Rumblor!/keyconfig.txt")));

    parseWidthOnly(config, {});
    {
        KeyManager manager(keys);
        manager.bind(L"Escape", L"Escape", true);
    }
    // The written config lists -help 0 and the width default -1 even though only width was
    // registered.
    EXPECT_EQ(TempFolder::read(folder.file("config/Rumblor!/config.txt")), kBom + "-help 0\n-w -1\n");
    EXPECT_EQ(TempFolder::read(folder.file("config/Rumblor!/keyconfig.txt")), kBom + "Escape Escape\n");
}

TEST(SettingsFiles, ZeroByteFilesCountAsMissingWhileFilesWithContentAreKept) {
    TempFolder folder;
    const std::string config = folder.file("config/Rumblor!/config.txt");
    const std::string keys = folder.file("config/Rumblor!/keyconfig.txt");
    TempFolder::write(config, "");
    TempFolder::write(keys, "");
    // Both files are empty, so they are treated as missing: the command-line width 800 is written,
    // and the key manager starts from defaults.
    parseWidthOnly(FilePath(folder.wfile("config/Rumblor!/config.txt")), {L"-w", L"800"});
    {
        KeyManager manager{FilePath(folder.wfile("config/Rumblor!/keyconfig.txt"))};
        EXPECT_TRUE(manager.isCreatedFromDefaults());
        manager.bind(L"Escape", L"Escape", true);
    }
    EXPECT_EQ(TempFolder::read(config), kBom + "-help 0\n-w 800\n");
    EXPECT_EQ(TempFolder::read(keys), kBom + "Escape Escape\n");

    // Now the file has content, so the command line's 1024 does not replace the stored 800.
    parseWidthOnly(FilePath(folder.wfile("config/Rumblor!/config.txt")), {L"-w", L"1024"});
    EXPECT_EQ(TempFolder::read(config), kBom + "-help 0\n-w 800\n");
}

TEST(SettingsFiles, AKeyFileMadeWhileTheGameRunsIsNotOverwrittenAtExit) {
    TempFolder folder;
    const std::string keys = folder.file("config/Rumblor!/keyconfig.txt");
    {
        KeyManager manager{FilePath(folder.wfile("config/Rumblor!/keyconfig.txt"))};
        manager.bind(L"Escape", L"Escape", true);
        // A file written while the manager is alive, after its binding, comes through the
        // manager's destruction unchanged.
        TempFolder::write(keys, "Escape q\n");
    }
    EXPECT_EQ(TempFolder::read(keys), "Escape q\n");
}

TEST(SettingsFiles, AFolderOrAPipeInPlaceOfASettingsFileIsNeitherReadNorWrittenOver) {
    // A pipe would never end a read: the game must not even open it.
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "pipes" : "folders");
        TempFolder folder;
        std::filesystem::create_directories(folder.file("config/Rumblor!"));
        for (const char* name : {"config.txt", "keyconfig.txt", "options.txt"}) {
            const std::string path = folder.file(std::string("config/Rumblor!/") + name);
            // mkfifo puts a named pipe where each file would be.
            if (pipe)
                ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
            else
                std::filesystem::create_directories(path);
        }
        logged.clear();
        // The listener is set only around the loads and cleared after them, so logged holds just
        // their messages.
        DebugLog::instance().setListener(&collect);
        parseWidthOnly(FilePath(folder.wfile("config/Rumblor!/config.txt")), {L"-w", L"800"});
        {
            KeyManager manager{FilePath(folder.wfile("config/Rumblor!/keyconfig.txt"))};
            manager.bind(L"Escape", L"Escape", true);
            std::vector<std::wstring> actions;
            manager.getActions(L"Escape", actions);
            EXPECT_EQ(actions, std::vector<std::wstring>{L"Escape"}) << "the default bindings";
        }
        RumblorGlobalData data;
        // load reports failure when the path is not a regular file.
        EXPECT_FALSE(OptionsFile::load(FilePath(folder.wfile("config/Rumblor!/options.txt")), data));
        DebugLog::instance().setListener(nullptr);
        for (const char* name : {"config.txt", "keyconfig.txt", "options.txt"}) {
            const std::string path = folder.file(std::string("config/Rumblor!/") + name);
            // Each of the three paths gets its own 'not a file' message, and the type check shows
            // none was replaced.
            EXPECT_TRUE(sawInLog(L"Could not read " + std::wstring(path.begin(), path.end()) +
                                 L" (not a file); using the default options."))
                << name;
            const auto type = std::filesystem::status(path).type();
            EXPECT_EQ(type, pipe ? std::filesystem::file_type::fifo : std::filesystem::file_type::directory) << name;
        }
        // No success message appears for any of them.
        EXPECT_FALSE(sawInLog(L"Options read from"));
    }
}
