#include "TurboSecondaryTrigger.h"

#include "game/Tank.h"

void TurboSecondaryTrigger::onSecondary(Tank& tank, GamePlayState&) { tank.startTurbo(); }
