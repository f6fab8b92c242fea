#pragma once

#include <SDL.h>

// The hidden window and OpenGL context that every display test draws into. The
// display tests' main makes them once, before the first test, and keeps them to the end.
namespace gltest {
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;

/// The shared hidden 1280 × 720 window.
SDL_Window* window();
/// Its OpenGL context, current on the main thread.
SDL_GLContext context();
}  // namespace gltest
