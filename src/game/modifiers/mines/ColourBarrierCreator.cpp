#include "ColourBarrierCreator.h"

void ColourBarrierCreator::apply(GamePlayState&) {
    // Registered so that its pickups appear; the effect itself comes with its modifier class.
}
