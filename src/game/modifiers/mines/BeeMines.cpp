#include "BeeMines.h"

#include "BeeMinesTrigger.h"
#include "game/GamePlayState.h"

void BeeMines::apply(GamePlayState& state) {
    state.mineTriggers.push_back(std::make_shared<BeeMinesTrigger>());
}
