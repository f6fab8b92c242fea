#pragma once

#include "src/images/SingleImage.h"

/// A white ring with a soft inner glow, scaled up as a shockwave grows.
class Shockwave : public SingleImage {
public:
    Shockwave();
    std::wstring getName() const override { return L"Shockwave"; }
};
