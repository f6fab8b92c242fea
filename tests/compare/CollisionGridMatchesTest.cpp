// The grid pass against the full pass it replaces, over whole matches: the same world after
// every update of the scripted replay match, of seeded matches with every effect switched on by
// name as the console does, of the crowded match (thousands of creatures piled up) and of 600
// updates of the saturated arena.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/RumblorGlobalData.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "tests/support/CrowdedMatch.h"
#include "tests/support/MatchRunner.h"
#include "tests/support/SaturatedArena.h"

namespace {

/// Everything the pass can change: the world hash plus every entry's kind, place and radius.
uint64_t arenaHash(GamePlayState& state, uint64_t worldHash) {
    uint64_t h = worldHash;
    auto mix = [&h](const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    for (const auto& weak : state.world().collidables) {
        const auto entity = weak.lock();
        if (!entity) continue;
        const float values[3] = {entity->x, entity->y, entity->getRadius()};
        mix(&entity->kind, sizeof entity->kind);
        mix(values, sizeof values);
    }
    const size_t creatures = state.world().creatures.size();
    mix(&creatures, sizeof creatures);
    return h;
}

/// What one play of a match gives: the hashes of every update folded together, and the entries the
/// grid's own check found moved unnoticed.
struct MatchPlay {
    uint64_t hash = 0;
    unsigned long misses = 0;
};

/// Plays an all-effects match (script made for `scriptUpdates`) for `updates` updates with either pass; with
/// `crowdAt` > 0 it is crowded to `crowdTo` creatures after that update. The grid's own check reads every
/// entry after every reaction: too slow for thousands of creatures, so it is asked for only where few are.
MatchPlay playAllEffects(int32_t seed, int players, int scriptUpdates, int updates, bool fullPass, bool check,
                         int crowdAt = 0, size_t crowdTo = 0) {
    AllEffectsMatch match(seed, players, scriptUpdates);
    MatchRunner& runner = match.runner;
    runner.state().world().fullCollisionPass = fullPass;
    runner.state().world().checkCollisionGrid = !fullPass && check;
    MatchPlay play;
    for (int update = 0; update < updates; ++update) {
        if (crowdAt > 0 && update == crowdAt) match.crowdTo(crowdTo);
        runner.run(1);
        play.hash = arenaHash(runner.state(), play.hash ^ runner.worldHash());
    }
    play.misses = runner.state().world().collisionGridMisses;
    return play;
}

} // namespace

TEST(CollisionGridMatches, ScriptedMatchesStayInTheSameWorld) {
    // The replay match, then 50 seeded matches with every effect switched on by name as the console does,
    // their worlds compared after every update.
    MatchPlay replay[2];
    for (int fullPass = 0; fullPass < 2; ++fullPass) {
        MatchRunner runner(1, 4);
        runner.state().world().fullCollisionPass = fullPass != 0;
        runner.state().world().checkCollisionGrid = fullPass == 0;
        runner.setScript(MatchRunner::generateScript(1, 4, 3600));
        for (int update = 0; update < 3600; ++update) {
            runner.run(1);
            replay[fullPass].hash = arenaHash(runner.state(), replay[fullPass].hash ^ runner.worldHash());
        }
        replay[fullPass].misses = runner.state().world().collisionGridMisses;
    }
    EXPECT_EQ(replay[0].hash, replay[1].hash) << "replay match";
    EXPECT_EQ(replay[0].misses, 0u);

    // Each for 2,400 updates (most are over, and still, by update 1,000), and its first 100 once more with the
    // grid's own check after every reaction.
    for (int32_t seed = 1; seed <= 50; ++seed) {
        const int players = 2 + seed % 3;
        for (const int updates : {100, 2400}) {
            const MatchPlay full = playAllEffects(seed, players, 2400, updates, true, false);
            const MatchPlay grid = playAllEffects(seed, players, 2400, updates, false, updates == 100);
            EXPECT_EQ(grid.hash, full.hash) << "seed " << seed << ", " << players << " players, " << updates;
            EXPECT_EQ(grid.misses, 0u) << "seed " << seed;
        }
    }
}

TEST(CollisionGridMatches, CrowdedMatchesStayInTheSameWorld) {
    // The crowded match to its end (2,662 creatures by update 285, 4,226 by 330, piled where the tanks are),
    // and the same match crowded to 5,000 creatures at update 285, played on for 25 updates.
    struct Case {
        int updates;
        int crowdAt;
        size_t crowdTo;
    } cases[] = {{AllEffectsMatch::kCrowdedScript, 0, 0}, {310, 285, 5000}};
    for (const Case& c : cases) {
        const int32_t seed = AllEffectsMatch::kCrowdedSeed;
        const int script = AllEffectsMatch::kCrowdedScript;
        const MatchPlay full = playAllEffects(seed, 4, script, c.updates, true, false, c.crowdAt, c.crowdTo);
        const MatchPlay grid = playAllEffects(seed, 4, script, c.updates, false, false, c.crowdAt, c.crowdTo);
        EXPECT_EQ(grid.hash, full.hash) << "crowded to " << c.crowdTo;
    }
}

TEST(CollisionGridMatches, SaturatedArenaStaysTheSameFor600Updates) {
    uint64_t hashes[2];
    for (int fullPass = 0; fullPass < 2; ++fullPass) {
        SaturatedArena arena;
        arena.match.state->world().fullCollisionPass = fullPass != 0;
        uint64_t h = 0;
        for (int update = 0; update < 600; ++update) {
            arena.refill();
            arena.match.state->update();
            h = arenaHash(*arena.match.state, h);
        }
        hashes[fullPass] = h;
        EXPECT_EQ(arena.match.state->world().collisionGridMisses, 0u);
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}
