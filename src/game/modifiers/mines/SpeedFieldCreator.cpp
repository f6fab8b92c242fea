#include "SpeedFieldCreator.h"

#include "SpeedField.h"
#include "PuddleCollisionCreator.h"
#include "game/GamePlayState.h"

namespace {
// One creator for the whole run; play states keep plain pointers to it.
PuddleCollisionCreator<SpeedField> creator;
}  // namespace

void SpeedFieldCreator::apply(GamePlayState& state) { state.fieldCreators.push_back(&creator); }
