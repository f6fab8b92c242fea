// Program entry: the game on the SDL application.
#include "SDL2.0Backend/SDL2.0Main.h"
#include "helper/GameHooks.h"
#include "src/AppSettings.h"

int main(int argc, char* argv[]) {
    return runSDL2_0Application(argc, argv, rumblorHooks());
}
