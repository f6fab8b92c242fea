#pragma once

#include "drawing/TextureAtlas.h"

/// The options screen's panels, labels and widgets, packed into one 1024 × 1024 picture.
class OptionsAtlas : public TextureAtlas {
public:
    OptionsAtlas();
};
