/*
 * Applying the modifier only tells the world to start turn-based mode.
 */
#include "src/game/modifiers/tanks/TurnBasedMode.h"

#include "src/game/MatchWorld.h"

void TurnBasedMode::apply(MatchWorld& world) {
    world.startTurnBasedMode();
}
