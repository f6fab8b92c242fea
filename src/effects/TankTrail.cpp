#include "src/effects/TankTrail.h"

#include "src/images/BuiltInImages.h"

// Gives the tank trail picture its built-in PNG bytes and their length.
TankTrail::TankTrail() : SingleImage(tankTrailPng, tankTrailPngSize) {}
