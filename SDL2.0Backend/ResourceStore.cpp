/*
 * Sets up the resource lists: registers the Ogg sound loader, then lets the game's optional
 * declareResources hook add its own entries.
 */
#include "SDL2.0Backend/ResourceStore.h"

#include "helper/GameHooks.h"
#include "sound/VorbisfileLoader.h"

ResourceStore::ResourceStore() {
    soundLoaders[L"ogg"] = VorbisfileLoader::getCreator();
    // Running after the Ogg registration, the hook sees that loader already in soundLoaders.
    if (gameHooks().declareResources) gameHooks().declareResources(*this);
}
