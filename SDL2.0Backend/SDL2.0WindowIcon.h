#pragma once

struct SDL_Window;

/// Gives the window the game's built-in icon; logs and keeps the system's icon when it cannot be decoded.
void setWindowIcon(SDL_Window* window);
