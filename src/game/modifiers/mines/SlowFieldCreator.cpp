#include "SlowFieldCreator.h"

#include "SlowField.h"
#include "PuddleCollisionCreator.h"
#include "game/GamePlayState.h"

namespace {
// One creator for the whole run; play states keep plain pointers to it.
PuddleCollisionCreator<SlowField> creator;
}  // namespace

void SlowFieldCreator::apply(GamePlayState& state) { state.fieldCreators.push_back(&creator); }
