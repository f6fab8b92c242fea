// Figures for saving a match's world and restoring it (what rollback does several times a second): the
// saturated arena (450 bullets, 256 mines, 200 shockwaves, four tanks firing) and 3,000 creatures (bees and
// zombies) beside the four tanks. Save and restore are timed apart and together, and a restore after the
// world has played on.
#include <benchmark/benchmark.h>

#include <cmath>

#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "tests/support/SaturatedArena.h"

namespace {

constexpr int kCreatures = 3000;

/// Arena 1: saturated; arena 2: a quiet arena with 3,000 creatures. A few updates first, so the lists have
/// reached their working size and the entities carry some history.
struct Arena {
    explicit Arena(int kind) : arena(kind == 1) {
        MatchWorld& world = arena.match.state->world();
        if (kind == 2) {
            const TwoFloats size = world.getAreaSize();
            for (int n = 0; n < kCreatures; ++n) {
                const TwoFloats at{50.0f + std::fmod(89.0f * static_cast<float>(n), size.x - 100.0f),
                                   80.0f + std::fmod(61.0f * static_cast<float>(n), size.y - 130.0f)};
                if (n % 3 == 0) {
                    world.addBee(at, ThreeFloats{1, 0.9f, 0.2f});
                } else {
                    world.addZombie(at, ThreeFloats{0.4f, 0.9f, 0.4f});
                }
            }
        }
        for (int i = 0; i < 10; ++i) {
            arena.refill();
            arena.match.state->update();
        }
    }
    SaturatedArena arena;
};

/// part 0: save and restore; 1: save only; 2: restore only; 3: restore after the world played on for eight
/// updates (untimed), as a rollback does: entities have moved up the lists, new ones joined and some left.
void BM_Snapshot(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
    const int part = static_cast<int>(state.range(1));
    MatchWorld& world = arena.arena.match.state->world();
    MatchSnapshot snapshot;
    world.save(snapshot);
    for (auto _ : state) {
        if (part == 3) {
            state.PauseTiming();
            for (int i = 0; i < 8; ++i) {
                arena.arena.refill();
                arena.arena.match.state->update();
            }
            state.ResumeTiming();
            world.restore(snapshot);
            continue;
        }
        if (part != 2) world.save(snapshot);
        if (part != 1) world.restore(snapshot);
    }
    state.counters["collidables"] = static_cast<double>(world.collidables.size());
}
BENCHMARK(BM_Snapshot)
    ->ArgNames({"arena", "part"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({1, 3})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({2, 2})
    ->Args({2, 3})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
