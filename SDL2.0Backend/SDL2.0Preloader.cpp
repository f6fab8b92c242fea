#include "SDL2.0Backend/SDL2.0Preloader.h"

#include <SDL_image.h>

#include "drawing/TextureAtlas.h"
#include "helper/ResourceStore.h"
#include "sound/GenericFileSounder.h"

SDL2_0Preloader::SDL2_0Preloader(const ResourceStore& store)
    : Thread("SDL2.0Preloader"), atlases(store.atlases.size()), effects(store.effects.size()),
      sounds(store.soundFiles.size()), backgroundSounds(store.backgroundSoundFiles.size()) {
    const SoundFileLoader::Creators& creators = store.soundLoaders;
    for (size_t i = 0; i < atlases.size(); ++i) {
        atlases[i].data = store.atlases[i]->data;
        atlases[i].size = store.atlases[i]->dataSize;
    }
    for (size_t i = 0; i < effects.size(); ++i) {
        effects[i].data = store.effects[i]->getData();
        effects[i].size = store.effects[i]->getDataSize();
    }
    // The loaders open their files here: opening may write the log, which only the main thread does.
    for (size_t i = 0; i < sounds.size(); ++i)
        sounds[i].loader = SoundFileLoader::create(creators, store.soundFiles[i]);
    for (size_t i = 0; i < backgroundSounds.size(); ++i)
        backgroundSounds[i].loader = SoundFileLoader::create(creators, store.backgroundSoundFiles[i]);
    for (auto* list : {&atlases, &effects})
        for (Picture& picture : *list) picture.result = picture.promise.get_future();
    for (auto* list : {&sounds, &backgroundSounds})
        for (Sound& sound : *list) sound.result = sound.promise.get_future();
    // SDL_image sets its decoders up on first use: here, before the thread decodes, not at once on two threads.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SDL2_0Preloader::~SDL2_0Preloader() {
    stopRequested.store(true, std::memory_order_release);
    waitToFinish();
    if (!begun) return; // nothing was decoded: no result will ever come
    for (auto* list : {&atlases, &effects}) {
        for (Picture& picture : *list)
            if (picture.result.valid()) delete[] picture.result.get().first.pixels;
    }
}

void SDL2_0Preloader::begin() {
    if (begun) return;
    begun = true;
    if (!start()) run(); // no thread: decode now, as the loading screen would have
}

bool SDL2_0Preloader::run() {
    const SDL2_0ImageLoader loader;
    for (auto* list : {&atlases, &effects}) {
        for (Picture& picture : *list) {
            Decoded decoded;
            if (!stopRequested.load(std::memory_order_acquire))
                decoded.first = loader.decodeFromMemory(picture.data, picture.size, decoded.second);
            picture.promise.set_value(std::move(decoded));
        }
    }
    decode(sounds);
    decode(backgroundSounds);
    return true;
}

void SDL2_0Preloader::decode(std::vector<Sound>& list) {
    for (Sound& sound : list) {
        PreparedSound prepared;
        if (!stopRequested.load(std::memory_order_acquire))
            prepared = GenericFileSounder::prepare(std::move(sound.loader));
        sound.promise.set_value(std::move(prepared));
    }
}

ImageData SDL2_0Preloader::take(std::vector<Picture>& pictures, size_t index) {
    if (index >= pictures.size() || !pictures[index].result.valid()) return {};
    Decoded decoded = pictures[index].result.get();
    SDL2_0ImageLoader::logNotes(decoded.second);
    return decoded.first;
}

PreparedSound SDL2_0Preloader::take(std::vector<Sound>& list, size_t index) {
    if (index >= list.size() || !list[index].result.valid()) return {};
    return list[index].result.get();
}

ImageData SDL2_0Preloader::takeAtlasPicture(size_t index) {
    begin();
    return take(atlases, index);
}

ImageData SDL2_0Preloader::takeEffectPicture(size_t index) {
    begin();
    return take(effects, index);
}

PreparedSound SDL2_0Preloader::takeSound(size_t index) {
    begin();
    return take(sounds, index);
}

PreparedSound SDL2_0Preloader::takeBackgroundSound(size_t index) {
    begin();
    return take(backgroundSounds, index);
}
