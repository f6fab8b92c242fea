// Picture decoding from memory: any bytes give a picture or the loader's failure, quickly.
#include <SDL_image.h>

#include "SDL2.0Backend/SDL2.0ImageLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 24)) return 0;
    SDL2_0ImageLoader loader;
    ImageData image = loader.loadImageFromMemory(data, static_cast<int>(size));
    if (image.pixels && (image.width <= 0 || image.height <= 0 || image.width > 8192 || image.height > 8192))
        __builtin_trap();
    delete[] image.pixels;
    return 0;
}
