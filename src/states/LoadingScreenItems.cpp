// How the loading screen turns one declared resource into something loaded.
#include "SDL2.0Backend/ResourceStore.h"
#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "SDL2.0Backend/SDL2.0Preloader.h"
#include "drawing/Drawer.h"
#include "drawing/TextureAtlas.h"
#include "helper/DebugLog.h"
#include "sound/Sounder.h"
#include "src/states/LoadingScreen.h"

// Takes the atlas picture the preloader decoded ahead of time when there is a preloader; otherwise
// it decodes the atlas's embedded data here. The pixels then go to the drawer with the atlas
// description.
void LoadingScreen::loadAtlas(Drawer& drawer, int index) {
    ResourceStore& store = getResources();
    const TextureAtlas& atlas = *store.atlases[static_cast<size_t>(index)];
    ImageData image = store.preloader ? store.preloader->takeAtlasPicture(static_cast<size_t>(index))
                                      : SDL2_0ImageLoader().loadImageFromMemory(atlas.data, atlas.dataSize);
    drawer.loadTextureAtlas(image.pixels, image.width, image.height, atlas);
}

void LoadingScreen::loadEffect(Drawer& drawer, int index) {
    ResourceStore& store = getResources();
    const BuiltInImage& effect = *store.effects[static_cast<size_t>(index)];
    ImageData image = store.preloader ? store.preloader->takeEffectPicture(static_cast<size_t>(index))
                                      : SDL2_0ImageLoader().loadImageFromMemory(effect.getData(), effect.getDataSize());
    drawer.loadSingleImage(image.pixels, image.width, image.height, effect.getName());
}

void LoadingScreen::loadImageFromFolder(Drawer& drawer, int folder, int child) {
    // Folder images are always decoded here from their file and named after the file name without
    // its extension.
    FilePath file = getResources().imageFolders[static_cast<size_t>(folder)].getChild(child);
    ImageData image = SDL2_0ImageLoader().loadImageFromFile(file.getPath());
    drawer.loadSingleImage(image.pixels, image.width, image.height, file.getFileNameWithoutExtension());
}

// A file with an unregistered extension yields no loader and is skipped.
void LoadingScreen::loadSoundFile(int index) {
    // Without a preloader an empty PreparedSound is passed, and addSound opens the file itself.
    const ResourceStore& store = getResources();
    const size_t i = static_cast<size_t>(index);
    addSound(store.preloader ? store.preloader->takeSound(i) : PreparedSound{}, store.soundFiles[i]);
}

void LoadingScreen::addBackgroundSounds() {
    ResourceStore& store = getResources();
    // Each addSound checks store.preloader to choose its path, so these calls must come before the
    // reset below. Without a mixer the loop does nothing.
    for (size_t i = 0; sounder && i < store.backgroundSoundFiles.size(); ++i) {
        addSound(store.preloader ? store.preloader->takeBackgroundSound(i) : PreparedSound{},
                 store.backgroundSoundFiles[i]);
    }
    // Everything is taken: the decoding thread and what it kept go.
    store.preloader.reset();
}

void LoadingScreen::addSound(PreparedSound sound, const FilePath& file) {
    const ResourceStore& store = getResources();
    // Whether a sound counts as prepared depends on the preloader being present, not on the sound
    // itself. With a preloader, a sound that lacks a loader is dropped, and none is created from
    // the file.
    const bool prepared = store.preloader != nullptr;
    if (!prepared) sound.loader = SoundFileLoader::create(store.soundLoaders, file);
    // Nothing is added without a loader or without a mixer.
    if (!sound.loader || !sounder) return;
    // A sound the thread decoded arrives prepared; one made here is decoded by the mixer.
    if (prepared)
        sounder->addPreparedSound(std::move(sound));
    else
        sounder->addSound(std::move(sound.loader));
    DEBUG_LOG(L"src/states/LoadingScreenItems.cpp", 60, L"LoadingScreen: Sound file added: " << file.getPath());
}
