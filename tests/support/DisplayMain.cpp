// The display tests' main: SDL video, one hidden 1280 × 720 window with an OpenGL
// context shared by every test, then the tests. Needs an X server (Xvfb in CI).
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/GLTestWindow.h"

namespace {
SDL_Window* sharedWindow = nullptr;
SDL_GLContext sharedContext = nullptr;
} // namespace

namespace gltest {
SDL_Window* window() {
    return sharedWindow;
}
SDL_GLContext context() {
    return sharedContext;
}
} // namespace gltest

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest does it at build time) needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "DisplayMain: SDL_Init failed: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    sharedWindow = SDL_CreateWindow("display tests", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                    gltest::kWindowWidth, gltest::kWindowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!sharedWindow) {
        std::fprintf(stderr, "DisplayMain: no window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    sharedContext = SDL_GL_CreateContext(sharedWindow);
    if (!sharedContext) {
        std::fprintf(stderr, "DisplayMain: no OpenGL context: %s\n", SDL_GetError());
        SDL_DestroyWindow(sharedWindow);
        SDL_Quit();
        return 1;
    }
    SDL_GL_MakeCurrent(sharedWindow, sharedContext);
    int result = RUN_ALL_TESTS();
    SDL_GL_DeleteContext(sharedContext);
    SDL_DestroyWindow(sharedWindow);
    SDL_Quit();
    return result;
}
