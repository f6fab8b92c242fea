/*
 * Exercises BindingsTable over a KeyManager filled by bindDefaultKeys. The tests cover the outcome
 * of a rebind (bound, unchanged, swapped or refused), saving to the key file and reading it back
 * on a fresh manager, restoring the defaults byte for byte, handling of malformed lines, and the
 * labels and per-player summaries built from the live bindings. Each test builds its manager on a
 * TempFolder path, calls bindDefaultKeys and then wraps the manager in a BindingsTable, so no file
 * is shared between cases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "helper/KeyManager.h"
#include "src/DefaultKeys.h"
#include "src/controls/BindingsTable.h"
#include "tests/support/TempFolder.h"

namespace {
using Keys = std::vector<std::wstring>;
using Outcome = BindingsTable::Outcome;

/// The file a first run writes, made the same way the game makes it.
std::string defaultFileBytes(const TempFolder& folder) {
    const std::string file = folder.file("fresh/keyconfig.txt");
    {
        KeyManager keys{FilePath(std::wstring(file.begin(), file.end()))};
        bindDefaultKeys(keys);
    }
    return TempFolder::read(file);
}

size_t filesIn(const std::string& folder) {
    // Counts every entry in the folder, files and subfolders alike; a temporary left behind by
    // save would raise the count above one.
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}
} // namespace

TEST(BindingsTable, RebindingMovesSwapsOrRefusesButNeverDoublesAKey) {
    struct Case {
        const wchar_t* action;
        const wchar_t* pressed;
        Outcome outcome;
        const wchar_t* other; // the action that had the key, or the reason for a refusal
        Keys actionKeys;      // the action's keys of the pressed kind afterwards
        const wchar_t* checkedAction;
        Keys checkedKeys; // another action's keys of the same kind afterwards
    };
    // Each case starts from fresh defaults. The expected keys show P3 firing with "c" and laying
    // mines with "v", P4 firing with NumPad7, and player N's pad named Joy(N−1).
    const Case cases[] = {
        {L"P3Primary", L"b", Outcome::Bound, L"", {L"b"}, L"P3Secondary", {L"v"}},
        {L"P3Primary", L"c", Outcome::Unchanged, L"", {L"c"}, L"P4Primary", {L"NumPad7"}},
        // Player 4 on a laptop: fire on "c" takes it from player 3, who gets the keypad key in exchange.
        {L"P4Primary", L"c", Outcome::Swapped, L"P3Primary", {L"c"}, L"P3Primary", {L"NumPad7"}},
        {L"P3Primary", L"v", Outcome::Swapped, L"P3Secondary", {L"v"}, L"P3Secondary", {L"c"}},
        // "Up" shares "Forward"'s key and follows it, on both sides of a swap.
        {L"P3Forward", L"i", Outcome::Bound, L"", {L"i"}, L"P3Up", {L"i"}},
        {L"P4Forward", L"w", Outcome::Swapped, L"P3Forward", {L"w"}, L"P3Up", {L"CursorUp"}},
        // The game's own keys stay the game's.
        {L"P3Primary", L"Tab", Outcome::Refused, L"Console", {L"c"}, L"P3Secondary", {L"v"}},
        {L"P3Primary", L"r", Outcome::Refused, L"Restart", {L"c"}, L"P3Secondary", {L"v"}},
        {L"P3Primary", L"Escape", Outcome::Refused, L"Escape", {L"c"}, L"P3Secondary", {L"v"}},
        {L"P3Primary", L"p", Outcome::Refused, L"Pause", {L"c"}, L"P3Secondary", {L"v"}},
        // Player 1 has no keyboard key to give in exchange: taking "c" would leave player 3 without fire.
        {L"P1Primary", L"c", Outcome::Refused, L"P3Primary", {}, L"P3Primary", {L"c"}},
        {L"P1Primary", L"j", Outcome::Bound, L"", {L"j"}, L"P1Secondary", {}},
        // Any pad's button stands for the player's own pad.
        {L"P2Primary", L"Joy0Button3", Outcome::Bound, L"", {L"Joy1Button3"}, L"P1Primary", {L"Joy0Button0"}},
        {L"P2Primary",
         L"Joy3Button1",
         Outcome::Swapped,
         L"P2Secondary",
         {L"Joy1Button1"},
         L"P2Secondary",
         {L"Joy1Button0"}},
        {L"P2Primary",
         L"Joy1Button7",
         Outcome::Refused,
         L"Restart",
         {L"Joy1Button0"},
         L"P2Secondary",
         {L"Joy1Button1"}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        KeyManager keys(FilePath(folder.wfile("keyconfig.txt")));
        bindDefaultKeys(keys);
        BindingsTable table(keys);
        // Key names starting with "Joy" are pad inputs, so keysOf is asked for the pad list;
        // everything else is compared as keyboard keys.
        const bool pad = std::wstring(c.pressed).rfind(L"Joy", 0) == 0;
        const std::wstring label = std::wstring(c.action) + L" <- " + c.pressed;
        const BindingsTable::Change change = table.rebind(c.action, c.pressed);
        EXPECT_EQ(change.outcome, c.outcome) << label;
        EXPECT_EQ(change.otherAction, c.other) << label;
        EXPECT_EQ(table.keysOf(c.action, pad), c.actionKeys) << label;
        EXPECT_EQ(table.keysOf(c.checkedAction, pad), c.checkedKeys) << label;
        // Whatever happened, no key carries two different controls of the players.
        std::map<std::wstring, std::set<std::wstring>> controlsOnKey;
        for (const auto& [key, action] : keys.getBindings()) {
            // Only the players' actions start with 'P'; game keys such as Console or Pause are
            // left out of the doubling check.
            if (action[0] != L'P') continue;
            // The first two characters, such as "P3", name the player and the rest names the
            // control.
            std::wstring control = action.substr(2);
            // Up and Down share Forward's and Backward's keys by default, so they are folded
            // together before counting; otherwise every default movement key would look doubled.
            if (control == L"Up") control = L"Forward";
            if (control == L"Down") control = L"Backward";
            controlsOnKey[key].insert(action.substr(0, 2) + control);
        }
        for (const auto& [key, controls] : controlsOnKey) EXPECT_EQ(controls.size(), 1u) << label << " on " << key;
        // A key given to an action that had none is the only new binding.
        const size_t added = change.outcome == Outcome::Bound && change.previousKey.empty() ? 1 : 0;
        EXPECT_EQ(keys.getBindings().size(), 55u + added) << label;
    }
}

TEST(BindingsTable, AChangeIsWrittenWholeAndReadBackOnTheNextRun) {
    TempFolder folder;
    const FilePath path(folder.wfile("settings/keyconfig.txt"));
    // The file is seeded with first-run bytes so the test starts from an existing default file
    // rather than a missing one.
    TempFolder::write(folder.file("settings/keyconfig.txt"), defaultFileBytes(folder));
    {
        KeyManager keys(path);
        bindDefaultKeys(keys);
        BindingsTable table(keys);
        // This is the same swap as the laptop case above: P4 takes "c" and P3 receives NumPad7.
        ASSERT_EQ(table.rebind(L"P4Primary", L"c").outcome, Outcome::Swapped);
        ASSERT_TRUE(table.save());
        // Only the file itself is left beside it: the temporary was renamed over it.
        EXPECT_EQ(filesIn(folder.file("settings")), 1u);
        const std::string text = TempFolder::read(folder.file("settings/keyconfig.txt"));
        // The saved text must begin with the UTF-8 byte order mark.
        EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0), 0u);
        EXPECT_NE(text.find("P4Primary c\n"), std::string::npos);
        EXPECT_NE(text.find("P3Primary NumPad7\n"), std::string::npos);
    }
    // A new KeyManager on the same path stands for the next run; the saved swap must survive
    // bindDefaultKeys, and the count stays at 55 because a swap adds no binding.
    KeyManager restarted(path);
    bindDefaultKeys(restarted);
    BindingsTable table(restarted);
    EXPECT_EQ(table.keysOf(L"P4Primary", false), Keys{L"c"});
    EXPECT_EQ(table.keysOf(L"P3Primary", false), Keys{L"NumPad7"});
    EXPECT_EQ(restarted.getBindings().size(), 55u);
}

TEST(BindingsTable, DefaultsGiveBackTheFirstRunFileByteForByte) {
    TempFolder folder;
    const std::string fresh = defaultFileBytes(folder);
    const FilePath path(folder.wfile("keyconfig.txt"));
    TempFolder::write(folder.file("keyconfig.txt"), fresh);
    {
        // A player who never rebinds keeps the file as it is.
        KeyManager keys(path);
        bindDefaultKeys(keys);
    }
    // Loading and binding the defaults over an existing default file must leave its bytes
    // untouched.
    EXPECT_EQ(TempFolder::read(folder.file("keyconfig.txt")), fresh);
    KeyManager keys(path);
    bindDefaultKeys(keys);
    BindingsTable table(keys);
    table.rebind(L"P4Forward", L"w");
    // Joy1 is player 2's own pad here, so this changes a pad binding besides the keyboard change
    // above.
    table.rebind(L"P2Primary", L"Joy1Button4");
    ASSERT_TRUE(table.save());
    ASSERT_NE(TempFolder::read(folder.file("keyconfig.txt")), fresh);
    // After restoreDefaults a save must reproduce the first-run file exactly, byte order mark and
    // line order included.
    table.restoreDefaults();
    ASSERT_TRUE(table.save());
    EXPECT_EQ(TempFolder::read(folder.file("keyconfig.txt")), fresh);
}

TEST(BindingsTable, AJunkFileIsReadAsBeforeAndKeepsItsOtherLinesThroughAChange) {
    TempFolder folder;
    TempFolder::write(folder.file("keyconfig.txt"),
                      "\xEF\xBB\xBFLoneName\nP3Primary c extra\nP3Secondary v\n\nP9Thing q\n");
    KeyManager keys(FilePath(folder.wfile("keyconfig.txt")));
    bindDefaultKeys(keys);
    BindingsTable table(keys);
    // Everything after the first space is taken as the key, so P3Primary's key reads as "c extra".
    EXPECT_EQ(table.keysOf(L"P3Primary", false), Keys{L"c extra"});
    std::vector<std::wstring> actions;
    // A one-word line is read as that word bound to itself, and it is written back as "LoneName
    // LoneName".
    keys.getActions(L"LoneName", actions);
    EXPECT_EQ(actions, Keys{L"LoneName"});
    EXPECT_EQ(table.rebind(L"P3Secondary", L"b").outcome, Outcome::Bound);
    ASSERT_TRUE(table.save());
    const std::string text = TempFolder::read(folder.file("keyconfig.txt"));
    for (const char* kept : {"LoneName LoneName\n", "P3Primary c extra\n", "P9Thing q\n", "P3Secondary b\n"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept;
    // The rebound action's old line is replaced rather than kept beside the new one.
    EXPECT_EQ(text.find("P3Secondary v\n"), std::string::npos);
}

TEST(BindingsTable, LabelsAndSummariesComeFromTheLiveBindings) {
    const std::pair<const wchar_t*, const wchar_t*> labels[] = {
        {L"w", L"W"},
        {L"CursorUp", L"UP"},
        {L"NumPad7", L"NUM 7"},
        {L"Space", L"SPACE"},
        {L"Joy2Button0", L"BUTTON 0"},
        {L"Joy0TriggerRight", L"RIGHT TRIGGER"},
        {L"Joy1Up", L"STICK UP"},
        {L"Joy0Hat0Left", L"HAT LEFT"},
        {L"Joy0Down2", L"RIGHT STICK DOWN"},
    };
    // Labels are upper case. Pad labels drop the pad number, and a trailing 2 on a stick direction
    // names the right stick, as in Joy0Down2.
    for (const auto& [name, label] : labels) EXPECT_EQ(BindingsTable::keyLabel(name), label) << name;
    EXPECT_EQ(BindingsTable::actionLabel(L"P3Primary"), L"PLAYER 3 FIRE");
    EXPECT_EQ(BindingsTable::actionLabel(L"Console"), L"CONSOLE");

    TempFolder folder;
    KeyManager keys(FilePath(folder.wfile("keyconfig.txt")));
    bindDefaultKeys(keys);
    BindingsTable table(keys);
    // The player index is zero-based, so 2 is player 3. A summary lists movement, fire and mine
    // separated by " · ", with W A S D spelled out.
    EXPECT_EQ(table.keyboardSummary(2), L"W A S D · C FIRE · V MINE");
    // Four cursor keys in their default places collapse to ARROWS.
    EXPECT_EQ(table.keyboardSummary(3), L"ARROWS · NUM 7 FIRE · NUM 8 MINE");
    // Player 1 has no keyboard keys, so the summary is empty.
    EXPECT_EQ(table.keyboardSummary(0), L"");
    table.rebind(L"P4Primary", L"c");
    table.rebind(L"P4Left", L"j");
    // Once Left is moved to "j" the arrows no longer collapse, and the four directions are listed
    // as forward, left, backward, right.
    EXPECT_EQ(table.keyboardSummary(3), L"UP J DOWN RIGHT · C FIRE · NUM 8 MINE");
    // The swap shows on the other side too: player 3 now fires with NUM 7.
    EXPECT_EQ(table.keyboardSummary(2), L"W A S D · NUM 7 FIRE · V MINE");
}
