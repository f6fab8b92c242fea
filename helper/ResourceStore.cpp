/*
 * Builds the store by registering the "ogg" sound loader, then declaring the game's resources.
 */
#include "helper/ResourceStore.h"

#include "sound/VorbisfileLoader.h"

ResourceStore::ResourceStore() {
    soundLoaders[L"ogg"] = VorbisfileLoader::getCreator();
    declareGameResources(*this);
}
