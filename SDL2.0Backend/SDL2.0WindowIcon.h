#pragma once

struct SDL_Window;

/// Gives the window the program's icon (PNG bytes); logs and keeps the system's icon when it cannot be decoded.
void setWindowIcon(SDL_Window* window, const unsigned char* png, int pngSize);
