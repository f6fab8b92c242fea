// Figures for the match: one update and one frame of drawing, for a quiet arena (four
// tanks, nothing else), a saturated one (450 bullets, 256 mines, 200 shockwaves, every
// tank firing) and a chaos one (saturated plus 3,000 creatures spread evenly). Drawing goes into a recording
// drawer, and, when a display is there (Xvfb), into each real renderer too (BM_RendererFrame, finished with
// glFinish). BM_CrowdedMatch measures a real match whose creatures pile up where the tanks are, update by update.
// BM_Update also counts the heap allocations an update makes (allocs/update) beside the
// entities it creates (created/update): in a steady state only new entities allocate.
#include <benchmark/benchmark.h>

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <vector>

#include "SDL2.0Backend/ResourceStore.h"
#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "SDL2.0Backend/SDL2.0Renderers.h"
#include "drawing/GLESDrawer.h"
#include "drawing/GLImmediateDrawer.h"
#include "drawing/TextureAtlas.h"
#include "helper/BuiltInImage.h"
#include "platform/Memory.h"
#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"
#include "src/game/Mine.h"
#include "src/game/ShockwaveEntity.h"
#include "tests/support/CrowdedMatch.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/RecordingDrawer.h"
#include "tests/support/SaturatedArena.h"

namespace {
// Heap allocations counted while `countingAllocations` is set (the program's own new, which every
// container and shared pointer goes through).
std::atomic<bool> countingAllocations{false};
std::atomic<long> allocationCount{0};

void* allocate(std::size_t size) {
    if (countingAllocations.load(std::memory_order_relaxed)) allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {

constexpr int kChaosCreatures = 3000;

/// The arena of each case: 0 quiet (four tanks), 1 saturated, 2 chaos (saturated plus 3,000
/// zombies and bees, topped up as they die).
struct Arena {
    explicit Arena(int kind) : arena(kind != 0), chaos(kind == 2) { refill(); }
    void refill() {
        arena.refill();
        if (!chaos) return;
        GamePlayState& state = *arena.match.state;
        const TwoFloats size = state.getAreaSize();
        while (static_cast<int>(state.world().creatures.size()) < kChaosCreatures) {
            const int n = next++;
            const TwoFloats at{50.0f + std::fmod(89.0f * static_cast<float>(n), size.x - 100.0f),
                               80.0f + std::fmod(61.0f * static_cast<float>(n), size.y - 130.0f)};
            if (n % 3 == 0) {
                state.world().addBee(at, ThreeFloats{1, 0.9f, 0.2f});
            } else {
                state.world().addZombie(at, ThreeFloats{0.4f, 0.9f, 0.4f});
            }
        }
    }
    SaturatedArena arena;
    MatchFixture& match = arena.match;
    bool chaos;
    int next = 0;
};

void BM_Update(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
    GamePlayState& match = *arena.match.state;
    match.world().fullCollisionPass = state.range(1) != 0;
    // A few updates first, so the lists have grown to their working size.
    for (int i = 0; i < 10; ++i) {
        arena.refill();
        match.update();
    }
    long allocations = 0;
    long created = 0;
    for (auto _ : state) {
        state.PauseTiming();
        arena.refill();
        const long before = allocationCount.load();
        const unsigned long entitiesBefore = Collidable::created;
        state.ResumeTiming();
        countingAllocations = true;
        match.update();
        countingAllocations = false;
        state.PauseTiming();
        allocations += allocationCount.load() - before;
        created += static_cast<long>(Collidable::created - entitiesBefore);
        state.ResumeTiming();
    }
    const auto updates = static_cast<double>(state.iterations());
    state.counters["collidables"] = static_cast<double>(match.world().collidables.size());
    state.counters["allocs/update"] = static_cast<double>(allocations) / updates;
    state.counters["created/update"] = static_cast<double>(created) / updates;
}
BENCHMARK(BM_Update)
    ->ArgNames({"arena", "fullPass"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

/// How far the crowded match is played before its updates are timed (2,662 creatures by then, 3,633 twenty
/// updates later).
constexpr int kCrowdedStart = 285;
constexpr int kCrowdedTimed = 25;

/// The crowded match (every effect, four scripted players, seed 110) played to update 285; with more creatures
/// asked for than it holds, bees and zombies are added beside those there. Each of the next 25 updates is timed
/// on its own (fewer if the match ends): the counters give the creatures at their start (mean), and the median
/// and worst CPU time of one update.
void BM_CrowdedMatch(benchmark::State& state) {
    AllEffectsMatch match(AllEffectsMatch::kCrowdedSeed, 4, AllEffectsMatch::kCrowdedScript);
    GamePlayState& play = match.runner.state();
    play.world().fullCollisionPass = state.range(1) != 0;
    match.runner.run(kCrowdedStart);
    match.crowdTo(static_cast<size_t>(state.range(0)));
    double creatures = 0.0;
    std::vector<double> cpu;
    for (auto _ : state) {
        if (play.isGameOver()) continue;
        creatures += static_cast<double>(play.world().creatures.size());
        const std::clock_t start = std::clock();
        match.runner.run(1);
        cpu.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }
    std::sort(cpu.begin(), cpu.end());
    const auto timed = static_cast<double>(std::max<size_t>(cpu.size(), 1));
    state.counters["creatures"] = creatures / timed;
    state.counters["updates_timed"] = static_cast<double>(cpu.size());
    state.counters["median_cpu_ms"] = cpu.empty() ? 0.0 : cpu[cpu.size() / 2];
    state.counters["worst_cpu_ms"] = cpu.empty() ? 0.0 : cpu.back();
}
BENCHMARK(BM_CrowdedMatch)
    ->ArgNames({"creatures", "fullPass"})
    ->Args({0, 0})
    ->Args({5000, 0})
    ->Args({0, 1})
    ->Iterations(kCrowdedTimed)
    ->Unit(benchmark::kMillisecond);

void BM_DrawRecording(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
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
        // The game's heap policy, which decides how much of a frame's driver memory is reused.
        platform::returnLargeBlocksWhenFreed();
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
            drawers[kind] = kind == 0 ? std::shared_ptr<Drawer>(makeSDL2_0ImmediateDrawer())
                                      : std::shared_ptr<Drawer>(makeSDL2_0ShaderDrawer());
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

/// The floor for the shader renderer: the frame's batches, recorded once, uploaded as one
/// vertex buffer and drawn with one call per texture run, with no drawer in between.
void replayFrame(benchmark::State& state, GLESDrawer& drawer, GamePlayState& match) {
    std::vector<GLESDrawer::RecordedBatch> batches;
    drawer.beginFrame();
    drawer.recordBatches(&batches);
    match.draw(drawer, 0.0f);
    drawer.endFrame();
    drawer.recordBatches(nullptr);

    struct Run {
        GLuint texture;
        GLuint program;
        GLsizei first;
        GLsizei count;
    };
    std::vector<GLESVertex> vertices;
    std::vector<GLuint> indices;
    std::vector<Run> runs;
    for (const auto& batch : batches) {
        const auto quads = static_cast<GLsizei>(batch.vertices.size() / 4);
        if (runs.empty() || runs.back().texture != batch.texture || runs.back().program != batch.program) {
            runs.push_back({batch.texture, batch.program, static_cast<GLsizei>(indices.size()), 0});
        }
        for (GLsizei q = 0; q < quads; ++q) {
            const auto base = static_cast<GLuint>(vertices.size() + static_cast<size_t>(q) * 4);
            for (GLuint corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + corner);
        }
        runs.back().count += quads * 6;
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    }
    GLuint array = 0, buffers[2] = {0, 0};
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = sizeof(GLESVertex);
    glEnableVertexAttribArray(GLESAttribute::position);
    glVertexAttribPointer(GLESAttribute::position, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(GLESAttribute::baseTexCoords);
    glVertexAttribPointer(GLESAttribute::baseTexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(GLESAttribute::vertexColour);
    glVertexAttribPointer(GLESAttribute::vertexColour, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(4 * sizeof(float)));
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GLESVertex)), vertices.data(),
                     GL_STREAM_DRAW);
        for (const Run& run : runs) {
            glBindTexture(GL_TEXTURE_2D, run.texture);
            glUseProgram(run.program);
            glDrawElements(GL_TRIANGLES, run.count, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<size_t>(run.first) * sizeof(GLuint)));
        }
        glFinish();
    }
    state.counters["runs"] = static_cast<double>(runs.size());
    glBindVertexArray(0);
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &array);
}

void BM_RendererFrame(benchmark::State& state) {
    static RendererWindow renderers;
    Drawer* drawer = renderers.get(static_cast<int>(std::min<int64_t>(state.range(1), 1)));
    if (!drawer) {
        state.SkipWithError("no display or renderer not supported: run under xvfb-run");
        return;
    }
    Arena arena(static_cast<int>(state.range(0)));
    arena.match.state->update();
    arena.refill();
    if (state.range(1) == 2) {
        replayFrame(state, *static_cast<GLESDrawer*>(drawer), *arena.match.state);
        return;
    }
    for (auto _ : state) {
        drawer->beginFrame();
        arena.match.state->draw(*drawer, 0.0f);
        drawer->endFrame();
        glFinish();
    }
}
BENCHMARK(BM_RendererFrame)
    ->ArgNames({"saturated", "renderer"}) // renderer 0 immediate, 1 shader, 2 the shader renderer's batches replayed
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

/// The crowded match's frame (played to update 290, 2,974 creatures on screen) with each renderer, and its batches
/// replayed without the game or the drawer (the driver's share); run with LP_NUM_THREADS=0 the software rasteriser
/// works on the calling thread, so CPU time counts it.
void BM_CrowdedFrame(benchmark::State& state) {
    static RendererWindow renderers;
    Drawer* drawer = renderers.get(static_cast<int>(std::min<int64_t>(state.range(0), 1)));
    if (!drawer) {
        state.SkipWithError("no display or renderer not supported: run under xvfb-run");
        return;
    }
    AllEffectsMatch match(AllEffectsMatch::kCrowdedSeed, 4, AllEffectsMatch::kCrowdedScript);
    match.runner.run(290);
    GamePlayState& play = match.runner.state();
    state.counters["creatures"] = static_cast<double>(play.world().creatures.size());
    if (state.range(0) == 2) {
        replayFrame(state, *static_cast<GLESDrawer*>(drawer), play);
        return;
    }
    if (const char* path = std::getenv("RUMBLOR_CROWDED_FRAME_PPM")) {
        // The frame the figures are for, to look at: a binary PPM of the window, top row first.
        drawer->beginFrame();
        play.draw(*drawer, 0.0f);
        std::vector<uint8_t> rgb;
        drawer->captureScreen(rgb);
        drawer->endFrame();
        const auto width = static_cast<size_t>(drawer->getWindowSize()[0]);
        const auto height = static_cast<size_t>(drawer->getWindowSize()[1]);
        FILE* file = rgb.size() == width * height * 3 ? std::fopen(path, "wb") : nullptr;
        if (file != nullptr) {
            std::fprintf(file, "P6\n%zu %zu\n255\n", width, height);
            for (size_t row = height; row-- > 0;) std::fwrite(&rgb[row * width * 3], 1, width * 3, file);
            std::fclose(file);
        }
    }
    auto* shaderDrawer = dynamic_cast<GLESDrawer*>(drawer);
    const unsigned long callsBefore = shaderDrawer != nullptr ? shaderDrawer->drawCallCount() : 0;
    for (auto _ : state) {
        drawer->beginFrame();
        play.draw(*drawer, 0.0f);
        drawer->endFrame();
        glFinish();
    }
    if (shaderDrawer != nullptr) {
        state.counters["calls"] =
            static_cast<double>(shaderDrawer->drawCallCount() - callsBefore) / static_cast<double>(state.iterations());
    }
}
BENCHMARK(BM_CrowdedFrame)
    ->ArgName("renderer") // 0 immediate, 1 shader, 2 the shader renderer's batches replayed
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
