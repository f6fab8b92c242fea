#include "helper/ResourceStore.h"

void declareGameResources(ResourceStore& store) {
    FilePath programFolder = FilePath::getExecutableDirectory();
    FilePath fontFile = programFolder.append(L"fonts").append(L"LeagueGothic-Italic.otf");
    store.fonts.push_back(std::make_shared<FontDescription>(FontDescription{L"BigFont", fontFile, 144.0f}));
    store.fonts.push_back(std::make_shared<FontDescription>(FontDescription{L"KilledByFont", fontFile, 32.0f}));
    store.soundFiles.push_back(programFolder.append(L"sounds").append(L"Music.ogg"));
}
