#include "src/game/modifiers/mines/BeeMinesTrigger.h"

#include "src/game/modifiers/mines/MineModifierConstants.h"
#include "src/game/GamePlayState.h"
#include "src/game/Mine.h"
#include "helper/Random.h"

void BeeMinesTrigger::trigger(std::shared_ptr<Mine> mine, GamePlayState& state) {
    // The draw is in (0, 1], so the truncated product is 0..-3 and the swarm 8..11 strong.
    const double v = -static_cast<double>(randomUnit()) * minemods::kBeeSpread;
    const int count = minemods::kFewestBees - static_cast<int>(v);
    for (int i = 0; i < count; ++i) state.addBee(mine->getPosition(), mine->getColour());
}
