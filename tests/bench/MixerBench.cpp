// The mixer's cost: the processor time `process` takes for one second of 44100 Hz audio
// with 1, 16 and 128 active voices, from memory and streamed. The iteration time is that
// cost (processor time, so a busy machine does not inflate it); "realtime_share" is the
// same as a fraction of the second of audio produced.
// The match's load: 128 effect voices and the music streamed from a file at another rate than the
// device's, converted on its way in. "audio_thread" is what `process` takes per second of audio,
// "loader_thread" what the refills (decoding and converting the music) take; music at the
// device's own rate gives the cost without conversion.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <vector>

#include "sound/GenericFileSounder.h"
#include "tests/support/SyntheticSoundLoader.h"
#include "tests/support/Tones.h"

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

void BM_128VoicesAndMusicAtAnotherRate(benchmark::State& state) {
    const double musicRate = double(state.range(0));
    const double deviceRate = double(state.range(1));
    const int second = int(deviceRate);
    auto mixer = std::make_shared<GenericFileSounder>(false);
    mixer->setSampleRate(deviceRate);
    mixer->addSound(std::make_shared<SyntheticSoundLoader>(L"effect", 80000));
    // Sixty seconds of music, as the game's loops are: it never wraps during the measurement.
    mixer->addSound(std::make_shared<tones::SineLoader>(L"music", musicRate, 440.0, std::int64_t(musicRate) * 60));
    for (int i = 0; i < 127; ++i) mixer->playSound(L"effect", true);
    mixer->playMusic(L"music");
    std::vector<float> out(2 * kBufferFrames);
    double audio = 0.0, loader = 0.0;
    for (auto _ : state) {
        double spent = 0.0, refills = 0.0;
        for (int done = 0; done < second; done += kBufferFrames) {
            const auto frames = static_cast<unsigned long>(std::min(kBufferFrames, second - done));
            std::clock_t begin = std::clock();
            mixer->process(nullptr, out.data(), frames);
            spent += double(std::clock() - begin) / CLOCKS_PER_SEC;
            benchmark::DoNotOptimize(out.data());
            begin = std::clock();
            mixer->refillVoices();
            refills += double(std::clock() - begin) / CLOCKS_PER_SEC;
        }
        state.SetIterationTime(spent + refills);
        audio += spent;
        loader += refills;
    }
    state.counters["audio_thread_ms"] = benchmark::Counter(1000.0 * audio, benchmark::Counter::kAvgIterations);
    state.counters["loader_thread_ms"] = benchmark::Counter(1000.0 * loader, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_128VoicesAndMusicAtAnotherRate)
    ->Args({44100, 44100})
    ->Args({22050, 44100})
    ->Args({48000, 48000})
    ->Args({44100, 48000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProcessOneSecondFromMemory)->Arg(1)->Arg(16)->Arg(128)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProcessOneSecondStreamed)->Arg(1)->Arg(16)->Arg(128)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
