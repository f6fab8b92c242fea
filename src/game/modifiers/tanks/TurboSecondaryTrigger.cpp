/*
 * On each secondary use, starts the tank's turbo; the play state is unused.
 */
#include "src/game/modifiers/tanks/TurboSecondaryTrigger.h"

#include "src/game/Tank.h"

void TurboSecondaryTrigger::onSecondary(Tank& tank, GamePlayState&) {
    tank.startTurbo();
}
