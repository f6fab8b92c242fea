/*
 * Checks two start-up paths. The first is how the SDL application's command-line handler judges a
 * window width. The second is where the platform folders point when HOME and XDG_CONFIG_HOME are
 * both unset. Log entries are caught with a DebugLog listener, installed and removed around the
 * single call under test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>

#include "SDL2.0Backend/SDL2.0Application.h"
#include "helper/DebugLog.h"
#include "platform/Folders.h"
#include "tests/support/TempFolder.h"

namespace {
std::vector<std::wstring> logged;
void collect(const std::wstring& entry) {
    logged.push_back(entry);
}
} // namespace

TEST(StartUpParams, WindowSidesOutside1To16384AreTreatedLikeText) {
    // The accepted values include 1, 16384 and -1. The values 0, -5, anything past 16384 and
    // non-numeric text all produce the same refusal message.
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"800", true}, {L"1", true},      {L"16384", true},   {L"-1", true},           {L"0", false},
        {L"-5", false}, {L"16385", false}, {L"100000", false}, {L"99999999999", false}, {L"wide", false},
    };
    CmdLineParam width;
    width.key = L"width";
    for (auto [value, accepted] : cases) {
        SDL2_0Application application;
        logged.clear();
        DebugLog::instance().setListener(&collect);
        application.handleParam(width, value);
        DebugLog::instance().setListener(nullptr);
        bool refused = false;
        for (const auto& e : logged) refused |= e.find(L"is not a whole number from 1 to 16384") != std::wstring::npos;
        EXPECT_EQ(refused, !accepted) << std::string(value, value + wcslen(value));
    }
}

TEST(StartUpParams, WithoutHomeTheAccountsFolderIsUsedAndNothingLandsAtTheRoot) {
    std::string account;
    // Reads the account's home folder from the password database through a shell pipe, so the
    // expected value does not depend on HOME.
    if (FILE* pipe = popen("getent passwd \"$(id -u)\" | cut -d: -f6", "r")) {
        char line[4096] = {};
        if (fgets(line, sizeof(line), pipe)) account = line;
        pclose(pipe);
    }
    while (!account.empty() && account.back() == '\n') account.pop_back();
    ASSERT_FALSE(account.empty());
    ASSERT_NE(account, "/") << "this test needs an account with a home folder of its own";

    TempFolder folder;
    unsetenv("HOME");
    unsetenv("XDG_CONFIG_HOME");
    // With both variables gone, the home folder must come from the account entry and the data
    // folder must be its .config.
    EXPECT_EQ(platform::homeFolder(), account);
    EXPECT_EQ(platform::applicationDataFolder(), account + "/.config");
    // Appending a name to an empty FilePath must give an empty path, not a relative or root one.
    EXPECT_TRUE(FilePath().append(L"Rumblor!").empty()) << "nothing is placed under an unknown folder";
}
