/*
 * Looks an entry up by name, scanning in table order.
 */
#include "drawing/TextureAtlas.h"

const AtlasImage* TextureAtlas::findImage(const std::wstring& name) const {
    for (int i = 0; i < numImages; ++i) {
        if (images[i].name == name) return &images[i];
    }
    return nullptr;
}
