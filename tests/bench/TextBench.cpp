// Figures for text: building a glyph atlas at the game's two sizes, and laying out
// a HUD line and a wrapped banner (what drawText does on every call).
#include <benchmark/benchmark.h>

#include "drawing/FreetypeFontAtlas.h"
#include "drawing/TextLayout.h"

namespace {

const wchar_t* const kFontFile = L"/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";

void BM_BuildAtlas(benchmark::State& state) {
    for (auto _ : state) {
        GlyphMap glyphs;
        FreetypeFontAtlas atlas(kFontFile, static_cast<float>(state.range(0)), glyphs, L"Bench");
        benchmark::DoNotOptimize(atlas.data);
        state.counters["atlasSide"] = atlas.getAtlasSize();
    }
}
BENCHMARK(BM_BuildAtlas)->Arg(32)->Arg(144)->Unit(benchmark::kMillisecond);

void BM_Layout(benchmark::State& state) {
    FontEntry font;
    FreetypeFontAtlas atlas(kFontFile, 32.0f, font.glyphs, L"Bench");
    const std::wstring text =
        state.range(0) == 0 ? L"Killed by Player2"
                            : L"Bullets bounce off walls, mines release bees and the MAD button waits for a brave "
                              L"soul to press it while everyone else hides behind the nearest wall";
    TextLayout layout;
    for (auto _ : state) {
        layout.layout(text, font, 240, 1.0f, TextLayout::Centred, L"Bench", nullptr);
        benchmark::DoNotOptimize(layout.placements.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Layout)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
