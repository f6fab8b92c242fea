// Figures for the match: one update and one frame of drawing, for a quiet arena (four
// tanks, nothing else) and a saturated one (450 bullets, 256 mines, 200 shockwaves, every
// tank firing). Drawing goes into a recording drawer, and, when a display is there (Xvfb),
// into each real renderer too (BM_RendererFrame, finished with glFinish).
#include <benchmark/benchmark.h>

#include <GL/glew.h>
#include <SDL.h>

#include <cmath>
#include <memory>

#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "drawing/GLESDrawer.h"
#include "drawing/GLImmediateDrawer.h"
#include "drawing/TextureAtlas.h"
#include "src/game/Bullet.h"
#include "src/game/Mine.h"
#include "src/game/ShockwaveEntity.h"
#include "helper/BuiltInImage.h"
#include "helper/ResourceStore.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/SaturatedArena.h"
#include "tests/support/RecordingDrawer.h"

namespace {

/// A four-player match; saturated, every tank turns and fires and the arena is topped up.
struct Arena {
    explicit Arena(bool saturated) : busy(saturated) {
        if (!busy) return;
        for (size_t i = 0; i < match.state->tanks.size(); ++i) {
            const std::wstring player = L"P" + std::to_wstring(i + 1);
            match.state->keyPressed(player + L"Primary", L"", 0);
            match.state->keyPressed(player + (i % 2 ? L"Left" : L"Right"), L"", 0);
        }
        refill();
    }
    void refill() {
        if (!busy) return;
        // Keep the tanks alive so the match never ends while it is measured.
        for (const auto& tank : match.state->tanks) tank->armour = 1.0f;
        saturate(*match.state, phase);
    }

    MatchFixture match{4, 11};
    bool busy;
    int phase = 0;
};

void BM_Update(benchmark::State& state) {
    Arena arena(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        arena.refill();
        state.ResumeTiming();
        arena.match.state->update();
    }
    state.counters["collidables"] = static_cast<double>(arena.match.state->collidables.size());
}
BENCHMARK(BM_Update)
    ->ArgName("saturated")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_DrawRecording(benchmark::State& state) {
    Arena arena(state.range(0) != 0);
    arena.match.state->update();
    arena.refill();
    RecordingDrawer drawer;
    for (auto _ : state) {
        drawer.clear();
        arena.match.state->draw(drawer, 0.0f);
    }
    state.counters["calls"] = static_cast<double>(drawer.calls.size());
}
BENCHMARK(BM_DrawRecording)
    ->ArgName("saturated")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

/// A hidden window with its OpenGL context, and each renderer with the game's pictures and
/// fonts loaded, made on first use; nothing when there is no display.
class RendererWindow {
public:
    RendererWindow() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window = SDL_CreateWindow("match bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) context = SDL_GL_CreateContext(window);
    }
    ~RendererWindow() {
        for (auto& drawer : drawers) drawer.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    /// 0 the immediate-mode renderer, 1 the shader renderer; null when it cannot run here.
    Drawer* get(int kind) {
        if (!context) return nullptr;
        if (!drawers[kind]) {
            if (kind == 1 && !GLESDrawer::isSupported()) return nullptr;
            drawers[kind] = kind == 0 ? std::shared_ptr<Drawer>(std::make_shared<GLImmediateDrawer>())
                                      : std::shared_ptr<Drawer>(std::make_shared<GLESDrawer>());
            load(*drawers[kind]);
        }
        return drawers[kind].get();
    }

private:
    static void load(Drawer& drawer) {
        AppSettings settings;
        settings.drawingWidth = 1280;
        settings.drawingHeight = 720;
        settings.scaleMode = 1;
        drawer.initialise(1280, 720, settings);
        ResourceStore store;
        for (const auto& atlas : store.atlases) {
            ImageData image = SDL2_0ImageLoader().loadImageFromMemory(atlas->data, atlas->dataSize);
            drawer.loadTextureAtlas(image.pixels, image.width, image.height, *atlas);
        }
        for (const auto& effect : store.effects) {
            ImageData image = SDL2_0ImageLoader().loadImageFromMemory(effect->getData(), effect->getDataSize());
            drawer.loadSingleImage(image.pixels, image.width, image.height, effect->getName());
        }
        for (const auto& shader : store.shaders) {
            drawer.loadShader(shader->vertexSource, shader->fragmentSource, shader->name);
        }
        const wchar_t* const font = L"/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";
        drawer.loadFont(font, 144.0f, L"BigFont");
        drawer.loadFont(font, 32.0f, L"KilledByFont");
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::shared_ptr<Drawer> drawers[2];
};

void BM_RendererFrame(benchmark::State& state) {
    static RendererWindow renderers;
    Drawer* drawer = renderers.get(static_cast<int>(state.range(1)));
    if (!drawer) {
        state.SkipWithError("no display or renderer not supported: run under xvfb-run");
        return;
    }
    Arena arena(state.range(0) != 0);
    arena.match.state->update();
    arena.refill();
    for (auto _ : state) {
        drawer->beginFrame();
        arena.match.state->draw(*drawer, 0.0f);
        drawer->endFrame();
        glFinish();
    }
}
BENCHMARK(BM_RendererFrame)
    ->ArgNames({"saturated", "shaders"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
