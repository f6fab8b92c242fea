// Figures for online rollback on the play state, as the game does it: a rollback puts the match back as it was
// eight updates ago (world, phases, seats, held inputs, computer players, replay, score) and plays those eight
// again, keeping each in its slot on the way. Measured on the saturated arena (450 bullets, 256 mines, 200
// shockwaves, four tanks firing) and on a quiet one (four tanks driving, nothing else), beside one update with
// and without its slot kept, which every update played online pays.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "src/game/GamePlayState.h"
#include "tests/support/SaturatedArena.h"

namespace {

constexpr int kWindow = 8;

/// The seat inputs of update n: every seat drives and turns, the saturated arena's tanks fire as well.
std::array<uint8_t, 4> inputsAt(int n, bool firing) {
    std::array<uint8_t, 4> inputs{};
    for (size_t seat = 0; seat < inputs.size(); ++seat) {
        const int phase = (n / 20 + static_cast<int>(seat)) % 4;
        inputs[seat] = static_cast<uint8_t>((1u << phase) | (firing ? 1u << 4 : 0u));
    }
    return inputs;
}

/// arena 1: saturated, 0: quiet. part 0: a rollback of eight updates with its restore; 1: one update with its
/// slot kept; 2: one update alone.
void BM_Rollback(benchmark::State& state) {
    const bool saturated = state.range(0) == 1;
    const int part = static_cast<int>(state.range(1));
    SaturatedArena arena(saturated);
    GamePlayState& play = *arena.match.state;
    play.holdUntilConfirmed();
    for (int i = 0; i < 10; ++i) {
        arena.refill();
        play.stepOnline(inputsAt(i, saturated));
    }
    arena.refill();
    // Every iteration starts from this update, so the arena stays as full as the game's budgets allow.
    play.saveUpdate(kWindow + 1);
    int n = 10;
    for (auto _ : state) {
        if (part == 0) {
            play.restoreUpdate(kWindow + 1);
            for (int u = 0; u < kWindow; ++u) {
                play.saveUpdate(u);
                play.stepOnline(inputsAt(n + u, saturated));
            }
        } else {
            state.PauseTiming();
            play.restoreUpdate(kWindow + 1);
            state.ResumeTiming();
            if (part == 1) play.saveUpdate(0);
            play.stepOnline(inputsAt(n, saturated));
        }
        // What the updates held back for the screen is let go, as the game does once they are final.
        state.PauseTiming();
        play.confirmUpdates(play.getUpdateCount());
        ++n;
        state.ResumeTiming();
    }
    state.counters["bullets"] = static_cast<double>(play.world().bullets.size());
}
BENCHMARK(BM_Rollback)
    ->ArgNames({"saturated", "part"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
