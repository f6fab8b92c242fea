#include <gtest/gtest.h>

#include "src/game/GamePlayState.h"
#include "tests/support/MatchRunner.h"
#include "tests/support/RecordingDrawer.h"

// A scripted four-player match from a fixed seed. Any change in game behaviour changes the
// hash; when the change is intended, run `match_runner --seed 1` and take the new value.
TEST(MatchReplay, ScriptedMatchEndsWithTheRecordedWorld) {
    MatchRunner runner(1, 4);
    runner.setScript(MatchRunner::generateScript(1, 4, 3600));
    runner.run(3600);
    EXPECT_EQ(runner.state().getResultText(), L"Player4 Wins!");
    EXPECT_EQ(runner.worldHash(), 0xee5b8f7d924f6952ull);
}

TEST(MatchReplay, DrawingDoesNotChangeTheMatch) {
    // Drawing draws from the shared counter only: the world's own stream, and so the match, stay as they were.
    uint64_t hashes[2];
    for (int drawing = 0; drawing < 2; ++drawing) {
        MatchRunner runner(5, 3);
        runner.setScript(MatchRunner::generateScript(5, 3, 1500));
        RecordingDrawer drawer;
        runner.run(1500, drawing ? &drawer : nullptr);
        hashes[drawing] = runner.worldHash();
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}

TEST(MatchReplay, ScriptFilesAreParsedAndBadLinesRefused) {
    std::istringstream good("# comment\n5 P1Forward up\n2 P1Forward down\n");
    std::vector<MatchRunner::Input> script;
    ASSERT_TRUE(MatchRunner::parseScript(good, script));
    ASSERT_EQ(script.size(), 2u);
    EXPECT_EQ(script[0].update, 2);
    EXPECT_TRUE(script[0].pressed);
    EXPECT_EQ(script[1].action, L"P1Forward");

    std::istringstream bad("3 P1Forward sideways\n");
    EXPECT_FALSE(MatchRunner::parseScript(bad, script));
}
