#include "src/game/modifiers/mines/BeeMines.h"

#include "src/game/modifiers/mines/BeeMinesTrigger.h"
#include "src/game/GamePlayState.h"

void BeeMines::apply(GamePlayState& state) {
    state.mineTriggers.push_back(std::make_shared<BeeMinesTrigger>());
}
