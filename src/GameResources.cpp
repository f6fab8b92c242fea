/*
 * Fills the store's lists with two atlases, three effect images, one font file at two sizes, the
 * music, and one sound file per effect name. All files lie under the program data directory.
 */
#include "helper/DataFolders.h"
#include "SDL2.0Backend/ResourceStore.h"
#include "src/AppSettings.h"
#include "src/atlases/MainAtlas.h"
#include "src/atlases/OptionsAtlas.h"
#include "src/images/RadialSpokes.h"
#include "src/images/Shockwave.h"
#include "src/images/TankTrail.h"
#include "src/sfx/EffectNames.h"

void declareGameResources(ResourceStore& store) {
    store.atlases.push_back(std::make_shared<OptionsAtlas>());
    store.atlases.push_back(std::make_shared<MainAtlas>());

    store.effects.push_back(std::make_shared<TankTrail>());
    store.effects.push_back(std::make_shared<RadialSpokes>());
    store.effects.push_back(std::make_shared<Shockwave>());

    FilePath programFolder = programDataDirectory();
    FilePath fontFile = programFolder.append(L"fonts").append(L"LeagueGothic-Italic.otf");
    // Both font entries share one file, at 144 and at 32.
    store.fonts.push_back(std::make_shared<FontDescription>(FontDescription{L"BigFont", fontFile, 144.0f}));
    store.fonts.push_back(std::make_shared<FontDescription>(FontDescription{L"KilledByFont", fontFile, 32.0f}));

    // Music goes into soundFiles, while the effects go into backgroundSoundFiles.
    store.soundFiles.push_back(programFolder.append(L"sounds").append(L"Music.ogg"));
    for (const char* name : sfx::kEffectNames) {
        // Copies each char into one wchar_t, so the names need to be plain ASCII, then appends
        // ".ogg".
        const std::wstring file = std::wstring(name, name + std::char_traits<char>::length(name)) + L".ogg";
        store.backgroundSoundFiles.push_back(programFolder.append(L"sounds").append(file));
    }
}
