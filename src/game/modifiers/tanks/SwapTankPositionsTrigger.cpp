#include "src/game/modifiers/tanks/SwapTankPositionsTrigger.h"

#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"
#include "helper/Random.h"

void SwapTankPositionsTrigger::onSecondary(Tank& tank, GamePlayState& state) {
    const int count = static_cast<int>(state.tanks.size());
    if (count == 0) return;
    int i = randomInt(count);
    // Walk on from a random start; with no other tank alive (just before the match ends) nobody moves.
    for (int step = 0;; ++step) {
        if (step == count) return;
        const Tank& candidate = *state.tanks[static_cast<size_t>(i)];
        if (&candidate != &tank && !candidate.isDead()) break;
        i = (i + 1) % count;
    }
    Tank& partner = *state.tanks[static_cast<size_t>(i)];
    const TwoFloats here = tank.getPosition();
    tank.setPosition(partner.getPosition(), true);
    partner.setPosition(here, true);
}
