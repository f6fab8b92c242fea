// How long the loading screen's picture items take to decode: each atlas and single image is
// one frame of the loading screen, so each should stay well below a frame or two.
#include <benchmark/benchmark.h>

#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "src/images/BuiltInImages.h"

namespace {

void decode(benchmark::State& state, const unsigned char* png, int size) {
    SDL2_0ImageLoader loader;
    for (auto _ : state) {
        ImageData image = loader.loadImageFromMemory(png, size);
        benchmark::DoNotOptimize(image.pixels);
        delete[] image.pixels;
    }
    state.counters["pngBytes"] = size;
}

void MainAtlas(benchmark::State& s) {
    decode(s, mainAtlasPng, mainAtlasPngSize);
}
void OptionsAtlas(benchmark::State& s) {
    decode(s, optionsAtlasPng, optionsAtlasPngSize);
}
void RadialSpokes(benchmark::State& s) {
    decode(s, radialSpokesPng, radialSpokesPngSize);
}
void Shockwave(benchmark::State& s) {
    decode(s, shockwavePng, shockwavePngSize);
}

} // namespace

BENCHMARK(MainAtlas)->Unit(benchmark::kMillisecond);
BENCHMARK(OptionsAtlas)->Unit(benchmark::kMillisecond);
BENCHMARK(RadialSpokes)->Unit(benchmark::kMillisecond);
BENCHMARK(Shockwave)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
