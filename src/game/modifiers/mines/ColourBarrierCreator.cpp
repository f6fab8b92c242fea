#include "ColourBarrierCreator.h"

#include "ColourBarrier.h"
#include "PuddleCollisionCreator.h"
#include "game/GamePlayState.h"

namespace {
// One creator for the whole run; play states keep plain pointers to it.
PuddleCollisionCreator<ColourBarrier> creator;
}  // namespace

void ColourBarrierCreator::apply(GamePlayState& state) { state.fieldCreators.push_back(&creator); }
