#include "src/game/modifiers/mines/IncendiaryFieldCreator.h"

#include "src/game/modifiers/mines/IncendiaryField.h"
#include "src/game/modifiers/mines/PuddleCollisionCreator.h"
#include "src/game/GamePlayState.h"

namespace {
// One creator for the whole run; play states keep plain pointers to it.
PuddleCollisionCreator<IncendiaryField> creator;
} // namespace

void IncendiaryFieldCreator::apply(GamePlayState& state) {
    state.fieldCreators.push_back(&creator);
}
