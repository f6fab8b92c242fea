/*
 * Builds the shockwave effect from its built-in PNG bytes and size.
 */
#include "src/images/Shockwave.h"

#include "src/images/BuiltInImages.h"

// Hands the built-in PNG pointer and byte count to SingleImage, which returns them unchanged.
Shockwave::Shockwave() : SingleImage(shockwavePng, shockwavePngSize) {}
