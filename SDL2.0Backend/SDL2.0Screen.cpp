#include "SDL2.0Backend/SDL2.0Screen.h"

#include <SDL.h>

TwoFloats desktopSize() {
    // Asked before the application starts SDL for itself: bring video up just for the question.
    bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!wasUp && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {0, 0};
    SDL_DisplayMode mode;
    TwoFloats size{0, 0};
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) size = {static_cast<float>(mode.w), static_cast<float>(mode.h)};
    if (!wasUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return size;
}
