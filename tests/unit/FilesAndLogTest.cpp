/*
 * Checks three helpers: the debug log's entry format, its switched-off state and the per-thread
 * holding of entries; UTF8File's writing with a byte order mark, its line reading and its decoding
 * of malformed UTF-8; and FilePath's name parts, directory children and environment-derived
 * folders. LogCapture points the log's listener at collect, which appends each finished entry to
 * the shared entries vector. Its constructor clears that vector and its destructor detaches the
 * listener, so a test sees only the entries written while its capture object is alive. The capture
 * must therefore be created before the DEBUG_LOG calls it is meant to observe.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "helper/DebugLog.h"
#include "helper/FilePath.h"
#include "helper/UTF8File.h"
#include "tests/support/TempFolder.h"

namespace {
// Shared by every test in the file, so it is only meaningful between a LogCapture's construction,
// which empties it, and its destruction.
std::vector<std::wstring> entries;
void collect(const std::wstring& entry) {
    entries.push_back(entry);
}

struct LogCapture {
    LogCapture() {
        entries.clear();
        // Handing over a plain function pointer keeps the listener free of captured state; the
        // destructor's nullptr stops later tests from appending here.
        DebugLog::instance().setListener(&collect);
    }
    ~LogCapture() { DebugLog::instance().setListener(nullptr); }
    // Matches a substring, so a test can check a message's fixed prefix without knowing the path
    // or other text that follows it.
    bool saw(const std::wstring& text) const {
        for (const auto& e : entries)
            if (e.find(text) != std::wstring::npos) return true;
        return false;
    }
};
} // namespace

// The listener receives the whole formatted entry: the message, a newline, ten tabs, then "(source
// line:N)" with two spaces before "line", then two newlines.
TEST(DebugLog, EntryIsMessageTenTabsSourceLineAndAnEmptyLine) {
    LogCapture capture;
    DEBUG_LOG(L"SDL2.0Backend/SDL2.0Application.cpp", 208, L"SDL2.0Application: Window constructed.");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], L"SDL2.0Application: Window constructed.\n\t\t\t\t\t\t\t\t\t\t"
                          L"(SDL2.0Backend/SDL2.0Application.cpp  line:208)\n\n");
}

TEST(DebugLog, WritesTheFileOnlyWhenEnabled) {
    TempFolder folder;
    FilePath logFile = DebugLog::instance().getFilePath();
    // Comparing with the earlier state rather than with false keeps the test valid whether or not
    // a log file is already there.
    bool existedBefore = logFile.exists();
    DEBUG_LOG(L"t.cpp", 1, L"not written");
    EXPECT_EQ(logFile.exists(), existedBefore);
    EXPECT_FALSE(DebugLog::instance().isEnabled());
    EXPECT_TRUE(DebugLog::instance().stream().str().empty()) << "nothing accumulates while logging is off";
}

TEST(UTF8File, WritesAByteOrderMarkAndReadsWithOrWithoutOne) {
    TempFolder folder;
    {
        UTF8File out(FilePath(folder.wfile("a.txt")));
        out.writeString(L"Grüße Ω\nzwei\n", true);
    }
    // The narrow literal spells the same text, so the expectation relies on the source being
    // compiled as UTF-8; the three bytes at its front are the UTF-8 byte order mark.
    EXPECT_EQ(TempFolder::read(folder.file("a.txt")), "\xEF\xBB\xBFGrüße Ω\nzwei\n");

    UTF8File in(FilePath(folder.wfile("a.txt")));
    std::wstring line;
    // readLine returns false while it still delivers a line and true once nothing is left, which
    // is why the loops below run while it returns false; the mark is not part of the first line.
    EXPECT_FALSE(in.readLine(line));
    EXPECT_EQ(line, L"Grüße Ω");
    EXPECT_FALSE(in.readLine(line));
    EXPECT_EQ(line, L"zwei");
    EXPECT_TRUE(in.readLine(line));

    // No byte order mark and no final newline: the empty middle line is kept, and the unterminated
    // last line is still returned.
    TempFolder::write(folder.file("plain.txt"), "first\n\nlast");
    UTF8File plain(FilePath(folder.wfile("plain.txt")));
    std::vector<std::wstring> lines;
    while (!plain.readLine(line)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"first", L"", L"last"}));
}

// Each failure is reported through DebugLog rather than an exception, so the LogCapture is the
// only way to observe it.
TEST(UTF8File, EmptyStringAndMissingFileAreReportedNotThrown) {
    TempFolder folder;
    LogCapture capture;
    {
        UTF8File out(FilePath(folder.wfile("empty.txt")));
        out.writeString(L"");
    }
    EXPECT_TRUE(capture.saw(L"UTF8File: wstringToChar(); string is empty"));
    // Even an empty write leaves a file holding just the byte order mark.
    EXPECT_EQ(TempFolder::read(folder.file("empty.txt")), "\xEF\xBB\xBF");

    UTF8File missing(FilePath(folder.wfile("nope.txt")));
    std::wstring line;
    // A file that cannot be opened reports end of input on the first read and sets hasFailed.
    EXPECT_TRUE(missing.readLine(line));
    EXPECT_TRUE(missing.hasFailed());
    EXPECT_TRUE(capture.saw(L"UTF8File: Could not open file: "));

    UTF8File file(FilePath(L"x"));
    file.setFilePath(FilePath(L"y"));
    // Replacing a non-empty path logs a message but still takes the new path, as the next
    // expectation shows.
    EXPECT_TRUE(capture.saw(L"filePath is not empty"));
    EXPECT_EQ(file.getFilePath().getPath(), L"y");
}

// Neither "new" nor "deeper" exists beforehand, so writing has to create both folders before the
// file.
TEST(UTF8File, CreatesMissingSettingsFolders) {
    TempFolder folder;
    {
        UTF8File out(FilePath(folder.wfile("new/deeper/file.txt")));
        out.writeString(L"x", true);
    }
    EXPECT_EQ(TempFolder::read(folder.file("new/deeper/file.txt")), "\xEF\xBB\xBFx");
}

TEST(FilePath, NamesAndExtensions) {
    FilePath font = FilePath(L"fonts").append(L"LeagueGothic-Italic.otf");
    // append joins with "/" whatever the platform.
    EXPECT_EQ(font.getPath(), L"fonts/LeagueGothic-Italic.otf");
    EXPECT_EQ(font.getExtension(), L"otf");
    EXPECT_EQ(font.getFileName(), L"LeagueGothic-Italic.otf");
    EXPECT_EQ(font.getFileNameWithoutExtension(), L"LeagueGothic-Italic");
    EXPECT_EQ(font.getParent().getPath(), L"fonts");
    // A name without a dot yields the whole name as its extension, not an empty string.
    EXPECT_EQ(FilePath(L"noDot").getExtension(), L"noDot");
    EXPECT_EQ(FilePath(L"").getExtension(), L"");
    EXPECT_FALSE(FilePath(L"").exists());
}

TEST(FilePath, ChildrenOfFoldersAndFiles) {
    TempFolder folder;
    FilePath root(folder.wfile("kids"));
    ASSERT_TRUE(root.createDirectory());
    EXPECT_EQ(root.getNumChildren(), 0);
    TempFolder::write(folder.file("kids/a.png"), "x");
    EXPECT_EQ(root.getNumChildren(), 1);
    EXPECT_EQ(root.getChild(0).getPath(), root.getPath() + L"/a.png");
    // An index past the last child gives an empty FilePath rather than failing, and a plain file
    // reports no children.
    EXPECT_TRUE(root.getChild(1).empty());
    EXPECT_EQ(root.getChild(0).getNumChildren(), 0);
    EXPECT_TRUE(root.isDirectory());
}

TEST(FilePath, FoldersComeFromTheEnvironment) {
    TempFolder folder;
    // The expected values show that, inside a TempFolder, the home and config folders resolve to
    // its "home" and "config" subfolders.
    EXPECT_EQ(FilePath::getHomeDirectory().getPath(), folder.wfile("home"));
    EXPECT_EQ(FilePath::getApplicationDataDirectory().getPath(), folder.wfile("config"));
    unsetenv("XDG_CONFIG_HOME");
    // With XDG_CONFIG_HOME gone, application data falls back to the home folder plus "/.config".
    EXPECT_EQ(FilePath::getApplicationDataDirectory().getPath(), folder.wfile("home") + L"/.config");
    EXPECT_TRUE(FilePath::getExecutableDirectory().isDirectory());
    EXPECT_GE(FilePath::getFontDirectories().size(), 2u);
}

TEST(UTF8File, MalformedInputGivesOneReplacementPerMaximalBadSequence) {
    // U+FFFD, the replacement character; the four-byte case also expects a single wchar_t, which
    // needs a 32-bit wchar_t.
    const std::wstring R(1, wchar_t(0xFFFD));
    const std::pair<std::string, std::wstring> cases[] = {
        {"a\xC3\xA9z", L"a\u00E9z"},
        {"\xF0\x9F\x98\x80", std::wstring(1, wchar_t(0x1F600))},
        {"\xC0\xAF", R + R},                 // overlong "/": two bytes that start nothing
        {"\xE0\x80\xAF", R + R + R},         // overlong three-byte form
        {"\xED\xA0\x80", R + R + R},         // a surrogate
        {"\xF4\x90\x80\x80", R + R + R + R}, // above U+10FFFF
        {"\xF5\x80", R + R},                 // a lead byte that never starts a sequence
        {"\xE2\x82", R},                     // cut short at the end: one for the whole stub
        {"\xE2\x82x", R + L"x"},             // the byte that breaks a sequence is kept
        {"\xF0\x9F\x98"
         "A\xE2\x82\xAC",
         R + L"A\u20AC"},
        {"\x80\xBF", R + R},                 // lone continuation bytes
        {std::string("ok\0more", 7), L"ok"}, // up to the first zero byte
    };
    for (const auto& [bytes, expected] : cases) {
        std::wstring decoded;
        // decoded starts empty on each pass, so each case is checked on its own; the failing bytes
        // are printed to identify it.
        UTF8File::charToWstring(bytes, decoded);
        EXPECT_EQ(decoded, expected) << ::testing::PrintToString(bytes);
    }
}

// Streaming an empty std::string must not cut the entry short: the closing quote and the source
// suffix both survive.
TEST(DebugLog, AnEmptyStringInsideAnEntryLeavesItWhole) {
    LogCapture capture;
    DEBUG_LOG(L"src/osc/OscOutput.cpp", 12, L"OscOutput: host \"" << std::string() << L"\"");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], L"OscOutput: host \"\"\n\t\t\t\t\t\t\t\t\t\t(src/osc/OscOutput.cpp  line:12)\n\n");
}

// A DebugLogHold diverts its thread's entries away from the listener; take returns them in order,
// and writeHeld on the main thread passes them on as whole entries.
TEST(DebugLog, AHeldThreadsEntriesWaitWholeAndInOrderForTheMainThread) {
    LogCapture capture;
    std::vector<std::wstring> held;
    std::thread worker([&held] {
        DebugLogHold hold;
        DEBUG_LOG(L"a.cpp", 1, L"first " << 1);
        {
            DebugLogHold inner; // the innermost hold keeps its own entries
            DEBUG_LOG(L"a.cpp", 2, L"inner");
            EXPECT_EQ(inner.take().size(), 1u);
        }
        DEBUG_LOG(L"a.cpp", 3, L"second");
        held = hold.take();
    });
    // Joining first makes held complete and guarantees the worker's entries were made before the
    // main thread logs.
    worker.join();
    DEBUG_LOG(L"main.cpp", 4, L"main thread, written at once");
    ASSERT_EQ(entries.size(), 1u) << "nothing from the held thread reached the log";
    ASSERT_EQ(held.size(), 2u);

    DebugLog::instance().writeHeld(held);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1], L"first 1\n\t\t\t\t\t\t\t\t\t\t(a.cpp  line:1)\n\n");
    EXPECT_EQ(entries[2], L"second\n\t\t\t\t\t\t\t\t\t\t(a.cpp  line:3)\n\n");
    // A second entry from the main thread checks that writeHeld left no leftover text in that
    // thread's own stream.
    DEBUG_LOG(L"main.cpp", 5, L"after");
    EXPECT_EQ(entries.size(), 4u) << "the main thread's own stream was left clean";
    EXPECT_EQ(entries[3], L"after\n\t\t\t\t\t\t\t\t\t\t(main.cpp  line:5)\n\n");
}
