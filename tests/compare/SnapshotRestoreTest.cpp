// A saved world restored exactly: save at update N, play M updates, restore, play the same M updates again,
// twice; the world hash agrees after every update. Over the scripted replay match, 50 seeded matches with every
// effect switched on, and the saturated arena.
#include <gtest/gtest.h>

#include <vector>

#include "src/RumblorGlobalData.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"
#include "src/replay/WorldHash.h"
#include "src/session/MatchPhases.h"
#include "tests/support/MatchRunner.h"
#include "tests/support/SaturatedArena.h"

namespace {

/// The first update (counted from 1) at which a replayed stretch differs from the first run, or 0.
int firstDifference(const std::vector<uint64_t>& first, const std::vector<uint64_t>& again) {
    for (size_t i = 0; i < first.size(); ++i) {
        if (i >= again.size() || again[i] != first[i]) return static_cast<int>(i) + 1;
    }
    return 0;
}

/// Plays the countdown and `at` updates, saves, then plays `span` updates three times, restoring before the
/// second and third.
void expectRestoredRunsAlike(MatchRunner& runner, int at, int span, const char* what) {
    // Nothing moves during the countdown: the world's own updates begin after it.
    at += MatchPhases::kCountdownUpdates;
    runner.run(at);
    MatchWorld& world = runner.state().world();
    MatchSnapshot snapshot;
    world.save(snapshot);
    std::vector<uint64_t> first;
    for (int i = 0; i < span; ++i) {
        runner.run(1);
        first.push_back(worldHash(world));
    }
    for (int pass = 0; pass < 2; ++pass) {
        world.restore(snapshot);
        runner.rewind(at);
        std::vector<uint64_t> again;
        for (int i = 0; i < span; ++i) {
            runner.run(1);
            again.push_back(worldHash(world));
        }
        EXPECT_EQ(firstDifference(first, again), 0) << what << ", restored run " << pass + 1;
    }
}

} // namespace

TEST(SnapshotRestore, TheScriptedMatchPlaysAgainAlikeFromItsMiddle) {
    MatchRunner runner(1, 4);
    runner.setScript(MatchRunner::generateScript(1, 4, 3600));
    expectRestoredRunsAlike(runner, 1200, 1200, "replay match");
}

TEST(SnapshotRestore, MatchesWithEveryEffectPlayAgainAlike) {
    for (int32_t seed = 1; seed <= 50; ++seed) {
        const int players = 2 + seed % 3;
        MatchRunner runner(seed, players);
        for (const auto& [name, creator] : runner.state().getGlobalDataPtr()->modifierRegistry.creators) {
            runner.state().applyModifierByName(name);
        }
        runner.setScript(MatchRunner::generateScript(static_cast<uint32_t>(seed), players, 400));
        const std::string what = "seed " + std::to_string(seed);
        expectRestoredRunsAlike(runner, 60 + seed, 240, what.c_str());
    }
}

TEST(SnapshotRestore, ASnapshotIsUntouchedByTheWorldPlayingOn) {
    // Two snapshots of one match: each restores its own moment, whichever was restored last.
    MatchRunner runner(3, 4);
    for (const auto& [name, creator] : runner.state().getGlobalDataPtr()->modifierRegistry.creators) {
        runner.state().applyModifierByName(name);
    }
    runner.setScript(MatchRunner::generateScript(3, 4, 600));
    MatchWorld& world = runner.state().world();
    MatchSnapshot early;
    MatchSnapshot late;
    runner.run(MatchPhases::kCountdownUpdates + 100);
    world.save(early);
    const uint64_t earlyHash = worldHash(world);
    runner.run(200);
    world.save(late);
    const uint64_t lateHash = worldHash(world);
    runner.run(100);
    world.restore(early);
    EXPECT_EQ(worldHash(world), earlyHash);
    world.restore(late);
    EXPECT_EQ(worldHash(world), lateHash);
    world.restore(early);
    EXPECT_EQ(worldHash(world), earlyHash);
    EXPECT_EQ(world.getUpdateCount(), 100);
}

TEST(SnapshotRestore, TheSaturatedArenaPlaysAgainAlike) {
    SaturatedArena arena;
    MatchWorld& world = arena.match.state->world();
    for (int update = 0; update < 60; ++update) {
        arena.refill();
        arena.match.state->update();
    }
    // The arena's refill lies outside the world: its place in its pattern is saved beside the snapshot.
    MatchSnapshot snapshot;
    world.save(snapshot);
    const int phase = arena.phase;
    auto play = [&] {
        std::vector<uint64_t> hashes;
        for (int update = 0; update < 300; ++update) {
            arena.refill();
            arena.match.state->update();
            hashes.push_back(worldHash(world));
        }
        return hashes;
    };
    const std::vector<uint64_t> first = play();
    world.restore(snapshot);
    arena.phase = phase;
    EXPECT_EQ(firstDifference(first, play()), 0);
}
