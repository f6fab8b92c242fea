#include "SwapTankPositions.h"

void SwapTankPositions::apply(GamePlayState&) {
    // Registered so that its pickups appear; the effect itself comes with its modifier class.
}
