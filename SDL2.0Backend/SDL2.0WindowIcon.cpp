#include "SDL2.0Backend/SDL2.0WindowIcon.h"

#include <SDL.h>
#include <SDL_image.h>

#include "helper/DebugLog.h"

void setWindowIcon(SDL_Window* window, const unsigned char* png, int pngSize) {
    if (!window || !png) return;
    // SDL copies the icon's pixels, so the surface can go at once.
    SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(png, pngSize), 1);
    if (!icon) {
        DEBUG_LOG(L"SDL2.0Backend/SDL2.0WindowIcon.cpp", 14, L"SDL2.0WindowIcon: Could not load the window icon.");
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}
