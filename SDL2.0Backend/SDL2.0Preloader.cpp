/*
 * Prepares the loading screen's pictures, fonts and sounds ahead of time on a worker thread and
 * hands each one to the main thread once. Each item carries a promise and its future. The
 * constructor copies what the store declares and takes every future, run fulfils each promise in
 * turn, and the take methods wait on a future, write the log entries kept with it and return the
 * result. begin must run before any take waits, since only run sets the promises.
 */
#include "SDL2.0Backend/SDL2.0Preloader.h"

#include <SDL_image.h>

#include <mutex>

#include "SDL2.0Backend/ResourceStore.h"
#include "drawing/FreetypeFontAtlas.h"
#include "drawing/FreetypeSingleton.h"
#include "drawing/TextureAtlas.h"
#include "helper/DebugLog.h"
#include "sound/GenericFileSounder.h"

SDL2_0Preloader::SDL2_0Preloader(const ResourceStore& store, FontAtlas::Creator* atlasCreator)
    : Thread("SDL2.0Preloader"), atlases(store.atlases.size()), effects(store.effects.size()),
      fonts(store.fonts.size()), sounds(store.soundFiles.size()), backgroundSounds(store.backgroundSoundFiles.size()),
      soundLoaders(store.soundLoaders), fontCreator(atlasCreator ? atlasCreator : &FreetypeFontAtlas::creator) {
    for (size_t i = 0; i < atlases.size(); ++i) {
        atlases[i].data = store.atlases[i]->data;
        atlases[i].size = store.atlases[i]->dataSize;
    }
    for (size_t i = 0; i < effects.size(); ++i) {
        effects[i].data = store.effects[i]->getData();
        effects[i].size = store.effects[i]->getDataSize();
    }
    for (size_t i = 0; i < fonts.size(); ++i) {
        Font& font = fonts[i];
        font.fileName = store.fonts[i]->path.getPath();
        font.size = store.fonts[i]->size;
        font.name = store.fonts[i]->name;
        font.result = font.promise.get_future();
    }
    for (size_t i = 0; i < sounds.size(); ++i) sounds[i].file = store.soundFiles[i];
    for (size_t i = 0; i < backgroundSounds.size(); ++i) backgroundSounds[i].file = store.backgroundSoundFiles[i];
    // Each future is taken here, once, so the valid() test in take tells a pending item from one
    // already taken.
    for (auto* list : {&atlases, &effects})
        for (Picture& picture : *list) picture.result = picture.promise.get_future();
    for (auto* list : {&sounds, &backgroundSounds})
        for (Sound& sound : *list) sound.result = sound.promise.get_future();
    // SDL_image sets its decoders up on first use: here, before the thread decodes, not at once on two threads.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SDL2_0Preloader::~SDL2_0Preloader() {
    // Raising the flag before waiting makes run skip the work of every remaining item while still
    // setting its promise, so the thread ends quickly.
    stopRequested.store(true, std::memory_order_release);
    waitToFinish();
    if (!begun) return; // nothing was decoded: no result will ever come
    // Pictures that were decoded but never taken still own their pixels, which are freed here
    // through their futures.
    for (auto* list : {&atlases, &effects}) {
        for (Picture& picture : *list)
            if (picture.result.valid()) delete[] picture.result.get().first.pixels;
    }
}

void SDL2_0Preloader::begin() {
    // A second call does nothing, so every take can call it.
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
    for (Font& font : fonts) build(font);
    decode(sounds);
    decode(backgroundSounds);
    return true;
}

void SDL2_0Preloader::build(Font& font) {
    BuiltFont built;
    if (!stopRequested.load(std::memory_order_acquire)) {
        {
            DebugLogHold search; // dropped: the drawer's own search for the file writes the same entries
            built.path = findFontFile(font.fileName);
        }
        if (!built.path.empty()) {
            DebugLogHold hold;
            {
                // The same lock guards the drawer's own atlas building in
                // SDL2_0PreloadedFonts::create, so the two threads never build an atlas at the
                // same time.
                const std::lock_guard<std::mutex> lock(FreetypeSingleton::facesLock());
                built.atlas = fontCreator->create(built.path, font.size, built.glyphs, font.name);
            }
            // The entries held while building travel with the font and are written when it is
            // taken.
            built.log = hold.take();
        }
    }
    font.promise.set_value(std::move(built));
}

void SDL2_0Preloader::decode(std::vector<Sound>& list) {
    for (Sound& sound : list) {
        LoggedSound logged;
        if (!stopRequested.load(std::memory_order_acquire)) {
            DebugLogHold hold; // opening a file that is not there writes the log
            logged.sound =
                GenericFileSounder::prepare(SoundFileLoader::create(soundLoaders, sound.file), sound::kRequestedRate);
            logged.log = hold.take();
        }
        sound.promise.set_value(std::move(logged));
    }
}

ImageData SDL2_0Preloader::take(std::vector<Picture>& pictures, size_t index) {
    // After get the future is no longer valid, so a second take of the same index, or an index
    // past the end, returns an empty result.
    if (index >= pictures.size() || !pictures[index].result.valid()) return {};
    Decoded decoded = pictures[index].result.get();
    // Notes kept by the worker reach the log only here, on the main thread.
    SDL2_0ImageLoader::logNotes(decoded.second);
    return decoded.first;
}

PreparedSound SDL2_0Preloader::take(std::vector<Sound>& list, size_t index) {
    if (index >= list.size() || !list[index].result.valid()) return {};
    LoggedSound logged = list[index].result.get();
    DebugLog::instance().writeHeld(logged.log);
    return std::move(logged.sound);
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

bool SDL2_0Preloader::takeFont(const std::wstring& path, float size, const std::wstring& fontName, GlyphMap& glyphs,
                               std::shared_ptr<FontAtlas>& atlas) {
    for (Font& font : fonts) {
        // Fonts are matched by name and size; the path is checked only after the result is taken.
        if (font.name != fontName || font.size != size || !font.result.valid()) continue;
        // Started here because get would otherwise wait on a promise that nothing sets.
        begin();
        // A font built from another path is still used up: its future is spent, so a later call
        // for it also returns false.
        BuiltFont built = font.result.get();
        // Built from another file (the fonts folders changed meanwhile): the drawer builds its own.
        if (built.path != path) return false;
        DebugLog::instance().writeHeld(built.log);
        glyphs = std::move(built.glyphs);
        atlas = std::move(built.atlas);
        return true;
    }
    return false;
}

std::shared_ptr<FontAtlas> SDL2_0PreloadedFonts::create(const std::wstring& path, float size, GlyphMap& glyphs,
                                                        const std::wstring& fontName) {
    std::shared_ptr<FontAtlas> atlas;
    // When the preloader is gone or holds no matching font, the fallback builds the atlas under
    // the faces lock.
    if (const std::shared_ptr<SDL2_0Preloader> ahead = preloader.lock()) {
        if (ahead->takeFont(path, size, fontName, glyphs, atlas)) return atlas;
    }
    const std::lock_guard<std::mutex> lock(FreetypeSingleton::facesLock());
    return fallback.create(path, size, glyphs, fontName);
}
