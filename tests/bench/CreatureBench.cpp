// Figures for crowded arenas of creatures: one match update (creatures, tanks and the
// collision pass) with n creatures in the mix the mines release: per 20, 11 bees, 4 zombies,
// 3 turrets and 2 spawners, in four colours. Turrets that find nothing in range search again
// every update, so their cost grows with turrets × creatures.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "src/game/GameConstants.h"
#include "src/game/creatures/ZombieSpawner.h"
#include "tests/support/MatchFixture.h"

namespace {

/// Places n creatures on a spiral over the arena, colours taken in turn from the players'.
void populate(GamePlayState& state, int n) {
    const TwoFloats size = state.getAreaSize();
    for (int i = 0; i < n; ++i) {
        const float a = 2.39996f * static_cast<float>(i);
        const float r = 0.45f * std::sqrt(static_cast<float>(i) / static_cast<float>(n));
        const TwoFloats at{size.x * (0.5f + r * std::sin(a)), 64.0f + (size.y - 96.0f) * (0.5f + r * std::cos(a))};
        const ThreeFloats& colour = game::kPlayerColours[i % 4];
        const int kind = i % 20;
        if (kind < 11) {
            state.world().addBee(at, colour);
        } else if (kind < 15) {
            state.world().addZombie(at, colour);
        } else if (kind < 18) {
            state.world().addTurret(at, colour);
        } else {
            state.world().addNPC(std::make_shared<ZombieSpawner>(at, colour, state.world().randomStream()));
        }
    }
}

void BM_CreatureUpdate(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    MatchFixture match(4, 5);
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh crowd each time, with the tanks at full armour, so the figure stays at n creatures.
        match.state->world().creatures.clear();
        match.state->world().bullets.clear();
        match.state->world().shockwaves.clear();
        match.state->world().mines.clear();
        for (const auto& tank : match.state->world().tanks) tank->armour = 1.0f;
        populate(*match.state, n);
        match.state->update();
        state.ResumeTiming();
        match.state->update();
    }
    state.counters["creatures"] = static_cast<double>(match.state->world().creatures.size());
    state.counters["collidables"] = static_cast<double>(match.state->world().collidables.size());
}
BENCHMARK(BM_CreatureUpdate)
    ->ArgName("n")
    ->Arg(0)
    ->Arg(100)
    ->Arg(300)
    ->Arg(600)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
