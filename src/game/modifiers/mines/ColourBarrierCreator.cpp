#include "src/game/modifiers/mines/ColourBarrierCreator.h"

#include "src/game/modifiers/mines/ColourBarrier.h"
#include "src/game/modifiers/mines/PuddleCollisionCreator.h"
#include "src/game/GamePlayState.h"

namespace {
// One creator for the whole run; play states keep plain pointers to it.
PuddleCollisionCreator<ColourBarrier> creator;
} // namespace

void ColourBarrierCreator::apply(GamePlayState& state) {
    state.fieldCreators.push_back(&creator);
}
