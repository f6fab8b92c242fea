#include "NullFieldCreator.h"

#include "NullField.h"
#include "PuddleCollisionCreator.h"
#include "game/GamePlayState.h"

namespace {
// One creator for the whole run; play states keep plain pointers to it.
PuddleCollisionCreator<NullField> creator;
}  // namespace

void NullFieldCreator::apply(GamePlayState& state) { state.fieldCreators.push_back(&creator); }
