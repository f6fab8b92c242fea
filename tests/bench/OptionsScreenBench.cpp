// CPU cost of one options-screen frame (update + draw into a drawer that only records the
// calls), outside December and in December with the default and the full snowfall.
#include <benchmark/benchmark.h>

#include <memory>

#include "src/RumblorGlobalData.h"
#include "src/effects/Snowfall.h"
#include "src/options/OptionsScreen.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/RecordingDrawer.h"

namespace {
int june() {
    return 6;
}
int december() {
    return 12;
}

void frames(benchmark::State& state, Snowfall::MonthSource month, float density) {
    Snowfall::setMonthSource(month);
    auto data = std::make_shared<RumblorGlobalData>();
    data->setSnowflakeDensity(density);
    FakeApplication app(data);
    RecordingDrawer drawer;
    drawer.calls.reserve(4096);
    OptionsScreen screen(&app, nullptr);
    for (auto _ : state) {
        drawer.calls.clear();
        screen.update();
        screen.draw(drawer, 0.0f);
        benchmark::DoNotOptimize(drawer.calls.data());
    }
    state.counters["drawCalls"] = static_cast<double>(drawer.calls.size());
    Snowfall::setMonthSource(nullptr);
}

void BM_OptionsFrameJune(benchmark::State& state) {
    frames(state, &june, 0.125f);
}
void BM_OptionsFrameDecember(benchmark::State& state) {
    frames(state, &december, 0.125f);
}
void BM_OptionsFrameDecemberFullSnow(benchmark::State& state) {
    frames(state, &december, 1.0f);
}
} // namespace

BENCHMARK(BM_OptionsFrameJune);
BENCHMARK(BM_OptionsFrameDecember);
BENCHMARK(BM_OptionsFrameDecemberFullSnow);
BENCHMARK_MAIN();
