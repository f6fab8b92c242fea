#include "src/atlases/MainAtlas.h"

#include "src/atlases/MainAtlasTable.h"
#include "src/images/BuiltInImages.h"

namespace {
// Built before main, as every atlas table is.
const auto mainAtlasTable = makeAtlasTable(mainAtlasRects, L"MainAtlas", mainAtlasWidth, mainAtlasHeight);
} // namespace

MainAtlas::MainAtlas() {
    data = mainAtlasPng;
    dataSize = mainAtlasPngSize;
    numImages = static_cast<int>(mainAtlasTable.size());
    images = mainAtlasTable.data();
}
