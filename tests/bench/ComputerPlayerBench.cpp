// What one decision of a computer player costs, in a quiet arena (four tanks) and in the
// saturated one of the match benchmark (450 bullets, 256 mines, 200 shockwaves), with all four
// seats played by the computer. Each iteration times one decision; the arena moves on between them
// (a fixed count of iterations, since the untimed match updates of the saturated arena dominate).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>

#include "src/ai/ComputerPlayer.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/SaturatedArena.h"

namespace {

void BM_ComputerDecision(benchmark::State& state) {
    const bool saturated = state.range(0) != 0;
    const auto level = static_cast<ComputerLevel>(state.range(1));
    SaturatedArena arena{saturated};
    MatchFixture& match = arena.match;
    std::array<std::unique_ptr<ComputerPlayer>, 4> players;
    for (int i = 0; i < 4; ++i) {
        players[static_cast<size_t>(i)] = std::make_unique<ComputerPlayer>(i, level);
        match.state->setComputerPlayer(i, level);
    }
    int seat = 0;
    for (auto _ : state) {
        if (seat == 0) {
            // Keep the tanks alive and the arena full, then let the match (and its own computer seats) move on.
            arena.refill();
            for (const auto& tank : match.state->world().tanks) tank->armour = 1.0f;
            match.state->update();
        }
        const auto start = std::chrono::steady_clock::now();
        const HeldControls held = players[static_cast<size_t>(seat)]->decide(match.state->world());
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(held);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        seat = (seat + 1) % 4;
    }
}
BENCHMARK(BM_ComputerDecision)
    ->ArgNames({"saturated", "level"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->UseManualTime()
    ->Iterations(400)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
