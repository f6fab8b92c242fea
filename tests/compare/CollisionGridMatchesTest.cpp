// The grid pass against the full pass it replaces, over whole matches: the same world at the
// end of the scripted replay match, of 50 seeded matches with every effect switched on by
// name as the console does, and of 600 updates of the saturated arena.
#include <gtest/gtest.h>

#include <memory>

#include "src/RumblorGlobalData.h"
#include "src/game/GamePlayState.h"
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
    for (const auto& weak : state.collidables) {
        const auto entity = weak.lock();
        if (!entity) continue;
        const float values[3] = {entity->x, entity->y, entity->getRadius()};
        mix(&entity->kind, sizeof entity->kind);
        mix(values, sizeof values);
    }
    const size_t creatures = state.creatures.size();
    mix(&creatures, sizeof creatures);
    return h;
}

} // namespace

TEST(CollisionGridMatches, ScriptedMatchesEndInTheSameWorld) {
    // The replay match, then matches with every effect switched on by name as the console does.
    struct Run {
        uint64_t hash;
        unsigned long misses;
    };
    auto play = [](int32_t seed, int players, int updates, bool allEffects, bool fullPass) {
        MatchRunner runner(seed, players);
        runner.state().fullCollisionPass = fullPass;
        runner.state().checkCollisionGrid = !fullPass;
        if (allEffects) {
            for (const auto& [name, creator] : runner.state().getGlobalDataPtr()->modifierRegistry.creators) {
                runner.state().applyModifierByName(name);
            }
        }
        runner.setScript(MatchRunner::generateScript(static_cast<uint32_t>(seed), players, updates));
        runner.run(updates);
        return Run{arenaHash(runner.state(), runner.worldHash()), runner.state().collisionGridMisses};
    };
    const Run replayFull = play(1, 4, 3600, false, true);
    const Run replayGrid = play(1, 4, 3600, false, false);
    EXPECT_EQ(replayGrid.hash, replayFull.hash) << "replay match";
    EXPECT_EQ(replayGrid.misses, 0u);
    for (int32_t seed = 1; seed <= 50; ++seed) {
        const int players = 2 + seed % 3;
        const Run full = play(seed, players, 100, true, true);
        const Run grid = play(seed, players, 100, true, false);
        EXPECT_EQ(grid.hash, full.hash) << "seed " << seed;
        EXPECT_EQ(grid.misses, 0u) << "seed " << seed;
    }
}

TEST(CollisionGridMatches, SaturatedArenaStaysTheSameFor600Updates) {
    uint64_t hashes[2];
    for (int fullPass = 0; fullPass < 2; ++fullPass) {
        SaturatedArena arena;
        arena.match.state->fullCollisionPass = fullPass != 0;
        uint64_t h = 0;
        for (int update = 0; update < 600; ++update) {
            arena.refill();
            arena.match.state->update();
            h = arenaHash(*arena.match.state, h);
        }
        hashes[fullPass] = h;
        EXPECT_EQ(arena.match.state->collisionGridMisses, 0u);
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}
