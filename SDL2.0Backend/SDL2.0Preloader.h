#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "drawing/FontAtlas.h"
#include "helper/FilePath.h"
#include "helper/Thread.h"
#include "sound/SoundFileLoader.h"
#include "sound/Sounder.h"

class ResourceStore;

/// Decodes the loading screen's built-in pictures, builds its fonts' glyph atlases and decodes the
/// store's sound files on a thread of its own, started before the window opens: the loading screen
/// then only hands them to the renderer and the mixer, and its frames follow one another at the
/// display's pace. The thread writes no log: each item's entries wait until the item is taken.
class SDL2_0Preloader : public Thread {
public:
    /// Notes what the store declares (its built-in pictures must outlive this); starts nothing yet.
    /// The glyph atlases are built by `atlasCreator` (FreeType's when null).
    explicit SDL2_0Preloader(const ResourceStore& store, FontAtlas::Creator* atlasCreator = nullptr);
    /// Stops after the item being made and frees whatever was not taken.
    ~SDL2_0Preloader() override;
    SDL2_0Preloader(const SDL2_0Preloader&) = delete;
    SDL2_0Preloader& operator=(const SDL2_0Preloader&) = delete;

    /// Starts decoding on the thread; without one, every take decodes there and then.
    void begin();
    /// The thread's body: pictures first, in the loading screen's order, then the fonts, then the sounds.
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
    /// Main thread: the glyph atlas built for the store's font `fontName` at `size` from the file at
    /// `path` (null when it could not be built), its glyphs moved into `glyphs` and its log entries
    /// written now. False, with nothing changed, when no such font was built ahead or it was taken already.
    bool takeFont(const std::wstring& path, float size, const std::wstring& fontName, GlyphMap& glyphs,
                  std::shared_ptr<FontAtlas>& atlas);

private:
    using Decoded = std::pair<ImageData, ImageLoadNotes>;
    struct Picture {
        const void* data = nullptr;
        int size = 0;
        std::promise<Decoded> promise;
        std::future<Decoded> result;
    };
    /// A sound as the mixer keeps it, with the log entries of opening and decoding it.
    struct LoggedSound {
        PreparedSound sound;
        std::vector<std::wstring> log;
    };
    struct Sound {
        FilePath file;
        std::promise<LoggedSound> promise;
        std::future<LoggedSound> result;
    };
    struct BuiltFont {
        std::wstring path; ///< the file found for the font, empty when none was
        std::shared_ptr<FontAtlas> atlas;
        GlyphMap glyphs;
        std::vector<std::wstring> log;
    };
    struct Font {
        std::wstring fileName;
        float size = 0.0f;
        std::wstring name;
        std::promise<BuiltFont> promise;
        std::future<BuiltFont> result;
    };
    static ImageData take(std::vector<Picture>& pictures, size_t index);
    static PreparedSound take(std::vector<Sound>& sounds, size_t index);
    void decode(std::vector<Sound>& sounds);
    void build(Font& font);

    std::vector<Picture> atlases;
    std::vector<Picture> effects;
    std::vector<Font> fonts;
    std::vector<Sound> sounds;
    std::vector<Sound> backgroundSounds;
    SoundFileLoader::Creators soundLoaders;
    FontAtlas::Creator* fontCreator;
    std::atomic<bool> stopRequested{false};
    bool begun = false;
};

/// The drawer's glyph atlas maker while a preloader may hold fonts built ahead: it hands those
/// over, and builds any other with `fallback`, never while the preloader's thread opens a face.
class SDL2_0PreloadedFonts : public FontAtlas::Creator {
public:
    SDL2_0PreloadedFonts(std::weak_ptr<SDL2_0Preloader> preloader, FontAtlas::Creator& fallback)
        : preloader(std::move(preloader)), fallback(fallback) {}
    std::shared_ptr<FontAtlas> create(const std::wstring& path, float size, GlyphMap& glyphs,
                                      const std::wstring& fontName) override;

private:
    std::weak_ptr<SDL2_0Preloader> preloader;
    FontAtlas::Creator& fallback;
};
