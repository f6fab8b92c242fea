#pragma once

#include <atomic>
#include <future>
#include <utility>
#include <vector>

#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "helper/Thread.h"
#include "sound/SoundFileLoader.h"
#include "sound/Sounder.h"

class ResourceStore;

/// Decodes the loading screen's built-in pictures and the store's sound files on a thread of its own,
/// started before the window opens: the loading screen then only hands them to the renderer and
/// the mixer, and its frames follow one another at the display's pace. The thread writes no log:
/// the sound files are opened before it starts, and a picture's log entries wait until it is taken.
class SDL2_0Preloader : public Thread {
public:
    /// Notes what the store declares (its built-in pictures must outlive this); starts nothing yet.
    explicit SDL2_0Preloader(const ResourceStore& store);
    /// Stops after the item being decoded and frees whatever was not taken.
    ~SDL2_0Preloader() override;
    SDL2_0Preloader(const SDL2_0Preloader&) = delete;
    SDL2_0Preloader& operator=(const SDL2_0Preloader&) = delete;

    /// Starts decoding on the thread; without one, every take decodes there and then.
    void begin();
    /// The thread's body: pictures first, in the loading screen's order, then the sounds.
    bool run() override;

    /// Main thread, after begin: atlas `index`'s picture, waiting until it is decoded, with the
    /// decoding's log entries written now. Each is taken once; later calls give an empty picture.
    ImageData takeAtlasPicture(size_t index);
    /// Main thread: effect picture `index`, as takeAtlasPicture.
    ImageData takeEffectPicture(size_t index);
    /// Main thread: the store's sound file `index`, decoded as the mixer keeps it (no loader: none made).
    PreparedSound takeSound(size_t index);
    /// Main thread: the store's background sound file `index`.
    PreparedSound takeBackgroundSound(size_t index);

private:
    using Decoded = std::pair<ImageData, ImageLoadNotes>;
    struct Picture {
        const void* data = nullptr;
        int size = 0;
        std::promise<Decoded> promise;
        std::future<Decoded> result;
    };
    struct Sound {
        std::shared_ptr<SoundFileLoader> loader;
        std::promise<PreparedSound> promise;
        std::future<PreparedSound> result;
    };
    static ImageData take(std::vector<Picture>& pictures, size_t index);
    static PreparedSound take(std::vector<Sound>& sounds, size_t index);
    void decode(std::vector<Sound>& sounds);

    std::vector<Picture> atlases;
    std::vector<Picture> effects;
    std::vector<Sound> sounds;
    std::vector<Sound> backgroundSounds;
    std::atomic<bool> stopRequested{false};
    bool begun = false;
};
