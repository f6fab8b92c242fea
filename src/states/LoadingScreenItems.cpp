// How the loading screen turns one declared resource into something loaded.
#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "drawing/Drawer.h"
#include "drawing/TextureAtlas.h"
#include "helper/DebugLog.h"
#include "helper/ResourceStore.h"
#include "sound/Sounder.h"
#include "src/states/LoadingScreen.h"

void LoadingScreen::loadAtlas(Drawer& drawer, int index) {
    const TextureAtlas& atlas = *getResources().atlases[static_cast<size_t>(index)];
    ImageData image = SDL2_0ImageLoader().loadImageFromMemory(atlas.data, atlas.dataSize);
    drawer.loadTextureAtlas(image.pixels, image.width, image.height, atlas);
}

void LoadingScreen::loadEffect(Drawer& drawer, int index) {
    const BuiltInImage& effect = *getResources().effects[static_cast<size_t>(index)];
    ImageData image = SDL2_0ImageLoader().loadImageFromMemory(effect.getData(), effect.getDataSize());
    drawer.loadSingleImage(image.pixels, image.width, image.height, effect.getName());
}

void LoadingScreen::loadImageFromFolder(Drawer& drawer, int folder, int child) {
    FilePath file = getResources().imageFolders[static_cast<size_t>(folder)].getChild(child);
    ImageData image = SDL2_0ImageLoader().loadImageFromFile(file.getPath());
    drawer.loadSingleImage(image.pixels, image.width, image.height, file.getFileNameWithoutExtension());
}

// A file with an unregistered extension yields no loader and is skipped.
void LoadingScreen::loadSoundFile(int index) {
    const ResourceStore& store = getResources();
    auto loader = SoundFileLoader::create(store.soundLoaders, store.soundFiles[static_cast<size_t>(index)]);
    if (!loader || !sounder) return;
    sounder->addSound(loader);
    DEBUG_LOG(L"src/states/LoadingScreenItems.cpp", 33,
              L"LoadingScreen: Sound file added: " << store.soundFiles[static_cast<size_t>(index)].getPath());
}
