/*
 * Builds the tank trail effect from its built-in PNG bytes and size.
 */
#include "src/images/TankTrail.h"

#include "src/images/BuiltInImages.h"

// Hands the built-in PNG pointer and byte count to SingleImage, which returns them unchanged.
TankTrail::TankTrail() : SingleImage(tankTrailPng, tankTrailPngSize) {}
