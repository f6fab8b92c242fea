/*
 * Records matches, some driven by a scripted input list and some played by computer seats, and
 * round-trips the replays through serialise and parse. ReplayCheck reruns each replay and compares
 * the world hash stored every sixtieth update. recordMatch feeds the script to a MatchFixture
 * update by update; replaceFirst and withChecksum edit a good file and re-seal it, so the content
 * checks, not the checksum, must refuse it. Replay::parse and Replay::load report each refusal as
 * a message naming a line or a version.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "src/ai/ComputerLevel.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/MatchRunner.h"
#include "tests/support/ReplayCheck.h"
#include "tests/support/TempFolder.h"

namespace {
/// A busy recorded match: four scripted players, pickups on, the console used once.
std::shared_ptr<Replay> recordMatch(int updates, const wchar_t* generator = L"MADGenerator") {
    MatchFixture match(4, 11, generator);
    const auto script = MatchRunner::generateScript(11, 4, updates);
    size_t next = 0;
    for (int n = 0; n < updates; ++n) {
        // Applies every script event due at or before update n. `next` keeps its place, so each
        // event is applied once. Events due during the console typing are applied late, on the
        // first pass after it.
        for (; next < script.size() && script[next].update <= n; ++next) {
            if (script[next].pressed) {
                match.state->keyPressed(script[next].action, L"", 0);
            } else {
                match.state->keyReleased(script[next].action, L"", 0);
            }
        }
        // The four keys each add an update and advance n. With the update at the end of the loop,
        // the match still runs exactly `updates` updates, which the first test relies on when it
        // expects 2400.
        if (n == 100) {
            // Typing an effect's name at the console is part of the match too.
            match.state->keyPressed(L"Console", L"Tab", 0);
            for (const wchar_t* key : {L"b", L"e", L"e", L"s"}) {
                match.state->keyPressed(L"", key, 0);
                match.state->update();
                ++n;
            }
            match.state->keyPressed(L"", L"Return", 0);
        }
        match.state->update();
    }
    // Copies the state's recording into a shared Replay for the checks.
    return std::make_shared<Replay>(match.state->getRecording());
}

std::string withChecksum(std::string body) {
    // Re-seals an edited file so the content checks, not the checksum, must refuse it.
    const size_t cut = body.rfind("end ");
    body.resize(cut);
    return body + Replay::endLine(body);
}

std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    // Only the first occurrence is replaced; text without `from` comes back unchanged.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}
} // namespace

TEST(Replay, ARecordedMatchReplaysWithTheSameWorldAtEverySixtiethUpdate) {
    const auto recorded = recordMatch(2400);
    ASSERT_EQ(recorded->updates, 2400);
    // 2400 updates with a hash every 60 updates give 40 hashes.
    ASSERT_EQ(recorded->hashes.size(), 40u);
    Replay parsed;
    std::wstring error;
    ASSERT_TRUE(Replay::parse(recorded->serialise(), parsed, error)) << error;
    // Parsing and serialising again must give back the same text.
    EXPECT_EQ(parsed.serialise(), recorded->serialise());

    const ReplayCheck check = ReplayCheck::run(std::make_shared<Replay>(parsed));
    EXPECT_EQ(check.updatesRun, 2400);
    EXPECT_EQ(check.hashesCompared, 40);
    // -1 means no stored hash differed.
    EXPECT_EQ(check.firstMismatch, -1);

    // The check is not blind: a replay missing one press goes its own way.
    auto edited = std::make_shared<Replay>(parsed);
    for (size_t i = 0; i < edited->events.size(); ++i) {
        // Removes the first press after update 300. Hashes up to that point still match, so the
        // first mismatch must come later.
        if (edited->events[i].kind == Replay::Event::Kind::Press && edited->events[i].update > 300) {
            edited->events.erase(edited->events.begin() + static_cast<long>(i));
            break;
        }
    }
    EXPECT_GT(ReplayCheck::run(edited).firstMismatch, 300);
}

TEST(Replay, TheEndOfAMatchWritesLastMatchReplayInPlace) {
    TempFolder folder;
    MatchFixture match(2, 3, L"OriginalGenerator");
    match.data->replayPath = FilePath(folder.wfile("settings/last-match.replay"));
    match.state->keyPressed(L"P1Forward", L"", 0);
    match.updates(130);
    // Nothing is written during the match, only at its end.
    EXPECT_FALSE(std::filesystem::exists(folder.file("settings/last-match.replay")));
    // Zero armour ends the match on the next update, its 131st.
    match.tank(1).armour = 0.0f;
    match.updates(1);
    ASSERT_TRUE(match.state->isGameOver());
    ASSERT_TRUE(std::filesystem::exists(folder.file("settings/last-match.replay")));
    // No leftover ".part" file beside the finished replay.
    EXPECT_FALSE(std::filesystem::exists(folder.file("settings/last-match.replay.part")));

    auto loaded = std::make_shared<Replay>();
    std::wstring error;
    ASSERT_TRUE(Replay::load(match.data->replayPath, *loaded, error)) << error;
    EXPECT_EQ(loaded->updates, 131);
    EXPECT_EQ(loaded->players, 2);
    // The armour set by hand is not an input, so the replay ends as the live match would have without it.
    EXPECT_EQ(ReplayCheck::run(loaded).firstMismatch, -1);
}

TEST(Replay, DamagedOrTruncatedFilesAreRefusedWithAMessage) {
    const std::string good = recordMatch(300, L"OriginalGenerator")->serialise();
    Replay out;
    std::wstring error;
    ASSERT_TRUE(Replay::parse(good, out, error)) << error;

    struct Case {
        const char* what;
        std::string bytes;
    };
    // The cases without withChecksum break the checksum or the file's shape. The sealed ones carry
    // a valid end line, so a content rule must refuse them.
    std::vector<Case> cases = {
        {"empty", ""},
        {"one byte", "R"},
        {"binary noise", std::string("\x00\xff\x13\x37\n\x80", 6)},
        {"cut in the middle", good.substr(0, good.size() / 2)},
        {"cut before the end line", good.substr(0, good.rfind("end "))},
        {"cut inside the end line", good.substr(0, good.size() - 5)},
        {"no final newline", good.substr(0, good.size() - 1)},
        {"one byte changed", replaceFirst(good, "players 4", "players 3")},
        {"another game's file", withChecksum(replaceFirst(good, "Rumblor! replay 3", "Rumblor? replay 3"))},
        {"a later version", withChecksum(replaceFirst(good, "Rumblor! replay 3", "Rumblor! replay 9"))},
        {"too many players", withChecksum(replaceFirst(good, "players 4", "players 9"))},
        {"huge seed", withChecksum(replaceFirst(good, "seed ", "seed 99999999999"))},
        {"unknown generator", withChecksum(replaceFirst(good, "OriginalGenerator", "EvilGenerator"))},
        {"setting not a number", withChecksum(replaceFirst(good, "shake ", "shake 7FC0000"))},
        {"setting NaN", withChecksum(replaceFirst(good, "border 3F000000", "border 7FC00000"))},
        {"bad seat level", withChecksum(replaceFirst(good, "seat 2 0 1", "seat 2 0 7"))},
        {"seats out of order", withChecksum(replaceFirst(good, "seat 1 ", "seat 3 "))},
        {"handicap out of range", withChecksum(replaceFirst(good, "seat 2 0 1 100", "seat 2 0 1 300"))},
        {"seat without a handicap", withChecksum(replaceFirst(good, "seat 2 0 1 100", "seat 2 0 1"))},
        {"countdown neither on nor off", withChecksum(replaceFirst(good, "countdown ", "countdown 2"))},
        {"updates negative", withChecksum(replaceFirst(good, "updates 300", "updates -5"))},
        {"event beyond the end", withChecksum(replaceFirst(good, "updates 300", "updates 0"))},
        {"event out of order", withChecksum(replaceFirst(good, "e 0 ", "e 299 "))},
        {"unknown event", withChecksum(replaceFirst(good, "e 0 p ", "e 0 x "))},
        {"bad name escape", withChecksum(replaceFirst(good, "P1Primary", "P1%ZZ"))},
        {"hash off the grid", withChecksum(replaceFirst(good, "h 60 ", "h 61 "))},
        {"unknown line", withChecksum(replaceFirst(good, "h 60 ", "z 60 "))},
        {"missing line", withChecksum(replaceFirst(good, "osc 0\n", ""))},
        {"extra blank", withChecksum(replaceFirst(good, "pickups 2", "pickups  2"))},
    };
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(Replay::parse(c.bytes, out, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // The message names the line where the fault is, counting the first line as 1.
    EXPECT_FALSE(Replay::parse(withChecksum(replaceFirst(good, "osc 0\n", "")), out, error));
    EXPECT_EQ(error, L"line 10: expected \"osc\"");
    Replay whole;
    ASSERT_TRUE(Replay::parse(good, whole, error)) << error;
    EXPECT_FALSE(Replay::parse(withChecksum(replaceFirst(good, "h 60 ", "z 60 ")), out, error));
    EXPECT_EQ(error, L"line " + std::to_wstring(16 + whole.events.size() + 1) + L": unknown line");
    // Files of the earlier versions (they recorded the snow, which no longer changes a match; the first had
    // neither handicaps nor the countdown line) are refused with a message naming both versions.
    std::string second = replaceFirst(good, "Rumblor! replay 3", "Rumblor! replay 2");
    // A version 2 file also held a "snow" line before "osc".
    second = replaceFirst(second, "osc 0\n", "snow 0\nosc 0\n");
    std::string first = replaceFirst(second, "Rumblor! replay 2", "Rumblor! replay 1");
    // Version 1 had no handicaps: the first four " 100" line ends are removed, one per seat. The
    // countdown line goes too.
    for (int seat = 0; seat < 4; ++seat) first = replaceFirst(first, " 100\n", "\n");
    // Erases as many characters as "countdown 0\n", so the countdown value is taken to be one
    // character.
    first.erase(first.find("countdown "), std::string("countdown 0\n").size());
    const std::pair<std::string, std::wstring> older[] = {
        {withChecksum(second), L"a replay of version 2; this program plays version 3 only"},
        {withChecksum(first), L"a replay of version 1; this program plays version 3 only"},
    };
    for (const auto& [bytes, message] : older) {
        EXPECT_FALSE(Replay::parse(bytes, out, error));
        EXPECT_EQ(error, message);
    }

    // Every cut of the file is refused, wherever it falls.
    for (size_t length = 0; length < good.size(); length += 7)
        EXPECT_FALSE(Replay::parse(good.substr(0, length), out, error));

    TempFolder folder;
    EXPECT_FALSE(Replay::load(FilePath(folder.wfile("missing.replay")), out, error));
    EXPECT_EQ(error, L"cannot read the file");
    // An empty name gives the folder's own path, which cannot be read as a replay.
    EXPECT_FALSE(Replay::load(FilePath(folder.wfile("")), out, error)) << "a folder is not a replay";
}

TEST(Replay, AMatchOfFourComputerPlayersWithPickupsAndCreaturesReplaysExactly) {
    // The first seed from 21 whose match brings creatures in: the computer players' play decides which pickups
    // are taken, so the seed is searched rather than fixed.
    std::unique_ptr<MatchFixture> found;
    bool creatures = false;
    // Tries seeds 21 to 40 and stops after the first one whose match shows creatures. If none
    // does, `found` holds the seed-40 match and the check below fails.
    for (int32_t seed = 21; seed < 41 && !creatures; ++seed) {
        found = std::make_unique<MatchFixture>(4, seed, L"MADGenerator");
        MatchFixture& match = *found;
        match.data->setMaxPickups(4);
        const ComputerLevel levels[] = {ComputerLevel::Easy, ComputerLevel::Normal, ComputerLevel::Hard,
                                        ComputerLevel::Hard};
        // Every seat is a computer player, at the levels listed.
        for (int seat = 0; seat < 4; ++seat) match.data->setComputerSeat(seat, levels[seat]);
        setRandomCounter(seed);
        match.state = std::make_shared<GamePlayState>(match.application.get(), nullptr);
        // Runs up to 3600 updates, stopping early at game over, and notes whether creatures
        // appeared at any update.
        for (int n = 0; n < 3600 && !match.state->isGameOver(); ++n) {
            match.state->update();
            creatures |= !match.state->world().creatures.empty();
        }
    }
    MatchFixture& match = *found;
    const auto recorded = std::make_shared<Replay>(match.state->getRecording());
    EXPECT_TRUE(creatures) << "the chaos pickups brought creatures into the match";
    EXPECT_GT(recorded->hashes.size(), 5u);
    for (const auto& seat : recorded->seats) EXPECT_TRUE(seat.computer);

    Replay parsed;
    std::wstring error;
    ASSERT_TRUE(Replay::parse(recorded->serialise(), parsed, error)) << error;
    const ReplayCheck check = ReplayCheck::run(std::make_shared<Replay>(parsed));
    EXPECT_EQ(check.updatesRun, recorded->updates);
    EXPECT_EQ(check.firstMismatch, -1);
    // The rerun must also end with the live match's result text.
    EXPECT_EQ(check.result, match.state->getResultText());
}
