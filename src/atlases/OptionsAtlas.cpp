/*
 * Gives the options atlas its built-in PNG bytes and the rectangle table that is built from
 * OptionsAtlasTable.h before main runs.
 */
#include "src/atlases/OptionsAtlas.h"

#include "src/atlases/OptionsAtlasTable.h"
#include "src/images/BuiltInImages.h"

namespace {
// Built before main, as every atlas table is.
const auto optionsAtlasTable =
    makeAtlasTable(optionsAtlasRects, L"OptionsAtlas", optionsAtlasWidth, optionsAtlasHeight);
} // namespace

OptionsAtlas::OptionsAtlas() {
    data = optionsAtlasPng;
    dataSize = optionsAtlasPngSize;
    numImages = static_cast<int>(optionsAtlasTable.size());
    images = optionsAtlasTable.data();
}
