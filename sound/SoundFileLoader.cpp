/*
 * Asks the creator registered under the path's exact extension for a loader; a missing or null
 * creator yields empty.
 */
#include "sound/SoundFileLoader.h"

std::shared_ptr<SoundFileLoader> SoundFileLoader::create(const Creators& creators, const FilePath& path) {
    auto found = creators.find(path.getExtension());
    if (found == creators.end() || !found->second) return nullptr;
    return found->second->create(path);
}
