#pragma once

#include "drawing/TextureAtlas.h"

/// The arena, entity, effect and HUD pictures, packed into one 1024 × 256 picture.
class MainAtlas : public TextureAtlas {
public:
    MainAtlas();
};
