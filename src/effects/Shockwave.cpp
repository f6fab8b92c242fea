#include "src/effects/Shockwave.h"

#include "src/images/BuiltInImages.h"

// Gives the shockwave picture its built-in PNG bytes and their length.
Shockwave::Shockwave() : SingleImage(shockwavePng, shockwavePngSize) {}
