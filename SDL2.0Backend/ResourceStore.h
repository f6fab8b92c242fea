#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "helper/BuiltInImage.h"
#include "helper/FilePath.h"
#include "sound/SoundFileLoader.h"

class TextureAtlas;
class SDL2_0Preloader;

/// A font to load: registered name, file and pixel size.
struct FontDescription {
    std::wstring name;
    FilePath path;
    float size = 0.0f;
};

/// A shader program to build from sources.
struct ShaderDescription {
    std::wstring name;
    std::wstring vertexSource;
    std::wstring fragmentSource;
};

/// Everything the loading screen loads, in the order it loads it.
class ResourceStore {
public:
    /// Fills the lists with what the program declares (GameHooks::declareResources).
    ResourceStore();

    std::vector<std::shared_ptr<TextureAtlas>> atlases;
    std::vector<std::shared_ptr<BuiltInImage>> effects;
    std::vector<FilePath> imageFolders;
    std::vector<std::shared_ptr<ShaderDescription>> shaders;
    std::vector<std::shared_ptr<FontDescription>> fonts;
    std::vector<FilePath> soundFiles;
    /// Sounds decoded aside while the loading screen draws and added to the mixer when it ends:
    /// they are not steps of its animation.
    std::vector<FilePath> backgroundSoundFiles;
    /// Sound loaders by exact file extension.
    SoundFileLoader::Creators soundLoaders;
    /// Decodes the pictures and sounds above ahead of the loading screen, when the application made one.
    std::shared_ptr<SDL2_0Preloader> preloader;
};
