/*
 * Builds the radial spokes effect from its built-in PNG bytes and size.
 */
#include "src/images/RadialSpokes.h"

#include "src/images/BuiltInImages.h"

// Hands the built-in PNG pointer and byte count to SingleImage, which returns them unchanged.
RadialSpokes::RadialSpokes() : SingleImage(radialSpokesPng, radialSpokesPngSize) {}
