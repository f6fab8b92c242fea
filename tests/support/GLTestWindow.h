#pragma once

#include <SDL.h>

#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "drawing/Drawer.h"
#include "drawing/LinePictures.h"
#include "helper/AppSettings.h"

// The hidden window and OpenGL context that every display test draws into. The
// display tests' main makes them once, before the first test, and keeps them to the end.
namespace gltest {
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;

/// The shared hidden 1280 × 720 window.
SDL_Window* window();
/// Its OpenGL context, current on the main thread.
SDL_GLContext context();

/// The immediate renderer's "-default-line-" picture, decoded for its constructor.
inline ImageData immediateLine() {
    return SDL2_0ImageLoader().loadImageFromMemory(immediateLinePng, immediateLinePngSize);
}
/// The shader renderer's "-default-line-" picture, decoded for its constructor.
inline ImageData shaderLine() {
    return SDL2_0ImageLoader().loadImageFromMemory(shaderLinePng, shaderLinePngSize);
}

/// Initialises a drawer on the shared window with the game's 1280-unit area, fitted to the window.
inline void initialiseLikeTheGame(Drawer& drawer, AppSettings& settings) {
    settings.drawingWidth = 1280;
    settings.drawingHeight = 720;
    settings.scaleMode = 1;
    drawer.initialise(kWindowWidth, kWindowHeight, settings);
}
} // namespace gltest
