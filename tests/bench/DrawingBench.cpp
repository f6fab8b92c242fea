// Frame time of the two renderers: N sprites from the main atlas (random positions, turns and
// tints, alpha-blended) and a text-heavy frame. Each frame ends with glFinish, so the time
// includes the rasterisation. Prints the median per renderer and the shader renderer's ratio.
// Needs a display: xvfb-run -a -s "-screen 0 1280x720x24" DrawingBench
#include <GL/glew.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "drawing/LinePictures.h"
#include "drawing/GLESDrawer.h"
#include "drawing/GLImmediateDrawer.h"
#include "drawing/TextLayout.h"
#include "helper/AppSettings.h"
#include "src/atlases/MainAtlas.h"

namespace {

// The window, the drawing area and the spread of the sprites all use this 1280×720 size.
const int kWidth = 1280;
const int kHeight = 720;
// Debian's fonts-bebas-neue, which the project installs for its own font.
const wchar_t* const kFontFile = L"/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";
const int kTextLines = 48;

enum class Renderer { Immediate, Shader };

// Set by openWindow and kept until SDL_Quit at the end of main.
SDL_Window* window = nullptr;
// Filled by timeFrames under the registered names, such as "Sprites/1000/Shader", and read by
// printSummary after all runs.
std::map<std::string, double> medians; // benchmark name -> median frame time in ms

// Gives each benchmark run its own drawer, sized to the full window with scale mode 1, with the
// main atlas and the bench font loaded; the caller owns it, and it needs the context that
// openWindow made current.
std::unique_ptr<Drawer> makeDrawer(Renderer renderer) {
    std::unique_ptr<Drawer> drawer;
    if (renderer == Renderer::Immediate) {
        // The shader renderer made before leaves its program and vertex array bound.
        glUseProgram(0);
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        drawer = std::make_unique<GLImmediateDrawer>(
            SDL2_0ImageLoader().loadImageFromMemory(immediateLinePng, immediateLinePngSize));
    } else {
        drawer =
            std::make_unique<GLESDrawer>(SDL2_0ImageLoader().loadImageFromMemory(shaderLinePng, shaderLinePngSize));
    }
    AppSettings settings;
    settings.drawingWidth = kWidth;
    settings.drawingHeight = kHeight;
    settings.scaleMode = 1;
    drawer->initialise(kWidth, kHeight, settings);
    MainAtlas atlas;
    ImageData picture = SDL2_0ImageLoader().loadImageFromMemory(atlas.data, atlas.dataSize);
    drawer->loadTextureAtlas(picture.pixels, picture.width, picture.height, atlas);
    // The font is registered as L"BenchFont", the name that textFrame draws with.
    drawer->loadFont(kFontFile, 32.0f, L"BenchFont");
    return drawer;
}

// The arguments of one drawRotatedImage call, fixed before timing so that a frame times only the
// drawing.
struct Sprite {
    std::wstring name;
    TwoFloats position;
    float angle;
    TwoFloats pivot;
    ThreeFloats colour;
    float alpha;
};

// Seeded with 1234, so both renderers get the same sprites for a given count; the atlas must
// already be loaded into the drawer, since each name is looked up there.
std::vector<Sprite> makeSprites(Drawer& drawer, int count) {
    MainAtlas atlas;
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Sprite> sprites;
    for (int i = 0; i < count; ++i) {
        const std::wstring& name = atlas.images[random() % atlas.numImages].name;
        const ImageInfo* image = drawer.getImage(name);
        // The pivot is the image's centre, so a sprite turns about its middle; each tint channel
        // lies in [0.5, 1] and alpha in [0.3, 1].
        sprites.push_back({name,
                           {unit(random) * kWidth, unit(random) * kHeight},
                           unit(random) * 6.2831853f,
                           {image->width * 0.5f, image->height * 0.5f},
                           {0.5f + 0.5f * unit(random), 0.5f + 0.5f * unit(random), 0.5f + 0.5f * unit(random)},
                           0.3f + 0.7f * unit(random)});
    }
    return sprites;
}

/// Runs frames until the benchmark stops, timing each (rasterisation included), and records the median.
template <typename DrawFrame>
void timeFrames(benchmark::State& state, const std::string& name, Drawer& drawer, DrawFrame drawFrame) {
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        drawer.beginFrame();
        drawFrame();
        drawer.endFrame();
        glFinish();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        // With UseManualTime, this value, not the loop's wall time, is what the benchmark reports.
        state.SetIterationTime(elapsed.count());
        frames.push_back(elapsed.count() * 1000.0);
    }
    std::sort(frames.begin(), frames.end());
    // For an even count this takes the upper middle: with 4 sorted frames it is index 2. No frames
    // gives 0.
    const double median = frames.empty() ? 0.0 : frames[frames.size() / 2];
    state.counters["median_ms"] = median;
    // The library may call a benchmark function several times while it settles the iteration
    // count, and each call overwrites this entry, so the last run's median stays.
    medians[name] = median;
}

void spritesFrame(benchmark::State& state, const std::string& name, Renderer renderer, int count) {
    std::unique_ptr<Drawer> drawer = makeDrawer(renderer);
    const std::vector<Sprite> sprites = makeSprites(*drawer, count);
    timeFrames(state, name, *drawer, [&] {
        for (const Sprite& s : sprites) {
            drawer->drawRotatedImage(s.name, s.position, s.angle, s.pivot, {1, 1}, s.colour, s.alpha);
        }
    });
}

/// A frame the way the play state draws its words: laid-out texts kept by the caller
/// (each twice, shadow and colour) plus a few texts laid out every frame.
void textFrame(benchmark::State& state, const std::string& name, Renderer renderer) {
    std::unique_ptr<Drawer> drawer = makeDrawer(renderer);
    // One layout per line, kept across frames and shared by that line's shadow and its coloured
    // copy.
    std::vector<TextLayout> layouts(kTextLines);
    timeFrames(state, name, *drawer, [&] {
        for (int i = 0; i < kTextLines; ++i) {
            const TwoFloats position{20.0f + (i % 4) * 310.0f, 30.0f + (i / 4) * 58.0f};
            const std::wstring text =
                L"Killed by Player" + std::to_wstring(i % 4 + 1) + L" in round " + std::to_wstring(i);
            // The black shadow is drawn first, 2 pixels down and right, so the coloured text lands
            // on top of it.
            drawer->drawTextWithLayout(text, L"BenchFont", layouts[i], {position.x + 2, position.y + 2}, 300, 1, 1.0f,
                                       {0, 0, 0}, 1.0f);
            drawer->drawTextWithLayout(text, L"BenchFont", layouts[i], position, 300, 1, 1.0f, {1, 0.8f, 0.3f}, 1.0f);
        }
        // These 8 lines have no kept layout, so they are laid out again in every frame.
        for (int i = 0; i < 8; ++i) {
            drawer->drawText(L"> console line " + std::to_wstring(i), L"BenchFont", {64, 128.0f + i * 40}, 512, 0, 1.0f,
                             {1, 1, 1}, 1.0f);
        }
    });
}

// These strings end the registered names and build printSummary's keys, so both must stay in step.
const char* rendererName(Renderer renderer) {
    return renderer == Renderer::Immediate ? "Immediate" : "Shader";
}

// Registers six sprite cases (three counts, two renderers) and two text cases, each run for at
// least one second.
void registerBenchmarks() {
    for (int count : {100, 1000, 5000}) {
        for (Renderer renderer : {Renderer::Immediate, Renderer::Shader}) {
            const std::string name = std::string("Sprites/") + std::to_string(count) + "/" + rendererName(renderer);
            // The name is passed both as the benchmark's name and as an argument, so timeFrames
            // files the median under the same key.
            benchmark::RegisterBenchmark(name.c_str(), spritesFrame, name, renderer, count)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->MinTime(1.0);
        }
    }
    for (Renderer renderer : {Renderer::Immediate, Renderer::Shader}) {
        const std::string name = std::string("Text/") + rendererName(renderer);
        benchmark::RegisterBenchmark(name.c_str(), textFrame, name, renderer)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
    }
}

void printSummary() {
    std::printf("\nMedian frame time (ms)          Immediate     Shader   Shader/Immediate\n");
    for (const char* scene : {"Sprites/100", "Sprites/1000", "Sprites/5000", "Text"}) {
        const auto immediate = medians.find(std::string(scene) + "/Immediate");
        const auto shader = medians.find(std::string(scene) + "/Shader");
        // A scene is skipped when either renderer is missing, for example when a filter ran only
        // one of them.
        if (immediate == medians.end() || shader == medians.end()) {
            continue;
        }
        // Below 1 the shader renderer is faster: 2.0 ms immediate and 1.5 ms shader print 0.75.
        std::printf("%-30s %10.3f %10.3f %12.2f\n", scene, immediate->second, shader->second,
                    shader->second / immediate->second);
    }
}

bool openWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "DrawingBench: SDL_Init failed: %s\n", SDL_GetError());
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    window = SDL_CreateWindow("DrawingBench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
        std::fprintf(stderr, "DrawingBench: no window or OpenGL context: %s\n", SDL_GetError());
        return false;
    }
    // Turns off vsync, so a buffer swap never waits for the display's refresh.
    SDL_GL_SetSwapInterval(0);
    return true;
}

} // namespace

// The order matters: Initialize strips the benchmark flags first, and the window and context must
// exist before any benchmark function makes a drawer. The summary comes after Shutdown, once every
// median is in.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!openWindow()) {
        return 1;
    }
    // Checked once the context exists; without shader support every Shader case would fail, so
    // nothing runs.
    if (!GLESDrawer::isSupported()) {
        std::fprintf(stderr, "DrawingBench: this context cannot run the shader renderer\n");
        return 1;
    }
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    SDL_Quit();
    return 0;
}
