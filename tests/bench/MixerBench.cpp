// The mixer's cost: the processor time `process` takes for one second of 44100 Hz audio
// with 1, 16 and 128 active voices, from memory and streamed. The iteration time is that
// cost (processor time, so a busy machine does not inflate it); "realtime_share" is the
// same as a fraction of the second of audio produced.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <vector>

#include "sound/GenericFileSounder.h"
#include "tests/support/SyntheticSoundLoader.h"

namespace {

constexpr int kSecondFrames = 44100;
constexpr int kBufferFrames = 4096; // what the SDL device asks for

void mixOneSecond(benchmark::State& state, std::int64_t soundFrames) {
    const int voices = int(state.range(0));
    auto mixer = std::make_shared<GenericFileSounder>(false); // refills are run by hand, outside the timing
    mixer->addSound(std::make_shared<SyntheticSoundLoader>(L"sound", soundFrames));
    for (int i = 0; i < voices; ++i) mixer->playSound(L"sound", true);
    std::vector<float> out(2 * kBufferFrames);
    for (auto _ : state) {
        double spent = 0.0;
        for (int done = 0; done < kSecondFrames; done += kBufferFrames) {
            const auto frames = static_cast<unsigned long>(std::min(kBufferFrames, kSecondFrames - done));
            std::clock_t begin = std::clock();
            mixer->process(nullptr, out.data(), frames);
            spent += double(std::clock() - begin) / CLOCKS_PER_SEC;
            benchmark::DoNotOptimize(out.data());
            mixer->refillVoices();
        }
        state.SetIterationTime(spent);
        state.counters["realtime_share"] = spent;
    }
}

void BM_ProcessOneSecondFromMemory(benchmark::State& state) {
    mixOneSecond(state, 80000);
}
void BM_ProcessOneSecondStreamed(benchmark::State& state) {
    mixOneSecond(state, 200000);
}

} // namespace

BENCHMARK(BM_ProcessOneSecondFromMemory)->Arg(1)->Arg(16)->Arg(128)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProcessOneSecondStreamed)->Arg(1)->Arg(16)->Arg(128)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
