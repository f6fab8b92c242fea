// A program on the application layer alone, no game code: its one state fills a red rectangle in the
// middle of the drawing area, reads the frame back, and quits after a few frames. The exit status says
// whether the rectangle was seen, so the test shows librumblor_av links and draws by itself.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "SDL2.0Backend/SDL2.0Main.h"
#include "SDL2.0Backend/SDL2.0Renderers.h"
#include "drawing/Drawer.h"
#include "drawing/GLESDrawer.h"
#include "drawing/GLImmediateDrawer.h"
#include "helper/AppSettings.h"
#include "helper/Application.h"
#include "helper/GameHooks.h"
#include "helper/GameState.h"

namespace {
// LAYER_ONLY_FRAMES keeps the window open longer (the memory benchmark measures it as a baseline).
const int kFramesToDraw = [] {
    const char* frames = std::getenv("LAYER_ONLY_FRAMES");
    const int count = frames ? std::atoi(frames) : 0;
    return count > 0 ? count : 5;
}();
int framesSeen = 0;
int framesWithRectangle = 0;

bool isRed(const std::vector<uint8_t>& rgb, int width, int x, int y) {
    size_t at = (static_cast<size_t>(y) * width + x) * 3;
    return at + 2 < rgb.size() && rgb[at] > 200 && rgb[at + 1] < 50 && rgb[at + 2] < 50;
}

/// Draws the rectangle and checks the middle of the window is red and a corner is not.
class RectangleState : public GameState {
public:
    RectangleState(Application* application, std::shared_ptr<Sounder>) : GameState(application) {}

    void draw(Drawer& drawer, float) override {
        const float* area = drawer.getDrawingAreaSize();
        drawer.fillRect({area[0] / 4, area[1] / 4}, {area[0] / 2, area[1] / 2}, {1, 0, 0}, 1.0f);
        std::vector<uint8_t> rgb;
        drawer.captureScreen(rgb);
        const float* window = drawer.getWindowSize();
        int width = static_cast<int>(window[0]);
        int height = static_cast<int>(window[1]);
        if (isRed(rgb, width, width / 2, height / 2) && !isRed(rgb, width, 2, 2)) ++framesWithRectangle;
        if (++framesSeen == kFramesToDraw) quit();
    }
    std::wstring getName() override { return L"RectangleState"; }
};
GameStateCreator<RectangleState> rectangleCreator;

std::shared_ptr<Drawer> createDrawer(const std::wstring& name) {
    if (name == L"GLImmediateDrawer" || !GLESDrawer::isSupported()) return makeSDL2_0ImmediateDrawer();
    return makeSDL2_0ShaderDrawer();
}
} // namespace

int main(int argc, char* argv[]) {
    GameHooks hooks;
    hooks.title = L"LayerOnlyProgram";
    hooks.createDrawer = createDrawer;
    hooks.firstStateName = L"RectangleState";
    hooks.firstStateCreator = &rectangleCreator;
    runSDL2_0Application(argc, argv, hooks);
    std::printf("LayerOnlyProgram: %d of %d frames showed the rectangle\n", framesWithRectangle, framesSeen);
    return framesSeen == kFramesToDraw && framesWithRectangle == kFramesToDraw ? 0 : 1;
}
