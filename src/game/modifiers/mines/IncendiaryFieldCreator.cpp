#include "IncendiaryFieldCreator.h"

#include "IncendiaryField.h"
#include "PuddleCollisionCreator.h"
#include "game/GamePlayState.h"

namespace {
// One creator for the whole run; play states keep plain pointers to it.
PuddleCollisionCreator<IncendiaryField> creator;
}  // namespace

void IncendiaryFieldCreator::apply(GamePlayState& state) { state.fieldCreators.push_back(&creator); }
