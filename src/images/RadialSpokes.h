#pragma once

#include "src/images/SingleImage.h"

/// White spokes radiating from the centre, fading outwards; turns behind the MAD button.
class RadialSpokes : public SingleImage {
public:
    RadialSpokes();
    std::wstring getName() const override { return L"RadialSpokes"; }
};
