#pragma once

#include "src/images/SingleImage.h"

/// Tread marks along a tank's path: columns run across the trail, rows along it.
class TankTrail : public SingleImage {
public:
    TankTrail();
    std::wstring getName() const override { return L"TankTrail"; }
};
