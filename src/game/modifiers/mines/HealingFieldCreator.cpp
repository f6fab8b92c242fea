#include "HealingFieldCreator.h"

#include "HealingField.h"
#include "PuddleCollisionCreator.h"
#include "game/GamePlayState.h"

namespace {
// One creator for the whole run; play states keep plain pointers to it.
PuddleCollisionCreator<HealingField> creator;
}  // namespace

void HealingFieldCreator::apply(GamePlayState& state) { state.fieldCreators.push_back(&creator); }
