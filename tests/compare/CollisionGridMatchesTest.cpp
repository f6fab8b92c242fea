// The grid pass against the full pass it replaces, over whole matches: the same world after
// every update of the scripted replay match, of seeded matches with every effect switched on by
// name as the console does, and of 600 updates of the saturated arena.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "src/RumblorGlobalData.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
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

} // namespace

TEST(CollisionGridMatches, ScriptedMatchesStayInTheSameWorld) {
    // The replay match, then matches with every effect switched on by name as the console does,
    // their worlds compared after every update. The all-effects matches crowd up with creatures
    // piled where the tanks are; seed 1040 with four players is the most crowded one. Every seed
    // is played for 100 updates and the crowded one for 2,400; RUMBLOR_COMPARE_ALL=1 plays all 50
    // for 2,400 updates (the full pass then takes the better part of an hour).
    struct Run {
        uint64_t hash;
        unsigned long misses;
    };
    // The grid's own check reads every entry after every reaction: too slow for thousands of creatures.
    auto play = [](int32_t seed, int players, int updates, bool allEffects, bool fullPass, bool check = true) {
        MatchRunner runner(seed, players);
        runner.state().world().fullCollisionPass = fullPass;
        runner.state().world().checkCollisionGrid = !fullPass && check;
        if (allEffects) {
            for (const auto& [name, creator] : runner.state().getGlobalDataPtr()->modifierRegistry.creators) {
                runner.state().applyModifierByName(name);
            }
        }
        runner.setScript(MatchRunner::generateScript(static_cast<uint32_t>(seed), players, updates));
        uint64_t h = 0;
        for (int update = 0; update < updates; ++update) {
            runner.run(1);
            h = arenaHash(runner.state(), h ^ runner.worldHash());
        }
        return Run{h, runner.state().world().collisionGridMisses};
    };
    const Run replayFull = play(1, 4, 3600, false, true);
    const Run replayGrid = play(1, 4, 3600, false, false);
    EXPECT_EQ(replayGrid.hash, replayFull.hash) << "replay match";
    EXPECT_EQ(replayGrid.misses, 0u);

    const char* all = std::getenv("RUMBLOR_COMPARE_ALL");
    const bool everySeedInFull = all && std::string(all) == "1";
    struct Match {
        int32_t seed;
        int players;
        int updates;
    };
    std::vector<Match> matches{{1040, 4, 2400}};
    for (int32_t seed = 1; seed <= 50; ++seed) matches.push_back({seed, 2 + seed % 3, everySeedInFull ? 2400 : 100});
    for (const Match& m : matches) {
        const Run full = play(m.seed, m.players, m.updates, true, true);
        const Run grid = play(m.seed, m.players, m.updates, true, false, m.updates <= 100);
        EXPECT_EQ(grid.hash, full.hash) << "seed " << m.seed << ", " << m.players << " players";
        EXPECT_EQ(grid.misses, 0u) << "seed " << m.seed;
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
