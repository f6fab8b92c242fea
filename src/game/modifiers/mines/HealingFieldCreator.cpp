#include "src/game/modifiers/mines/HealingFieldCreator.h"

#include "src/game/modifiers/mines/HealingField.h"
#include "src/game/modifiers/mines/PuddleCollisionCreator.h"
#include "src/game/GamePlayState.h"

namespace {
// One creator for the whole run; play states keep plain pointers to it.
PuddleCollisionCreator<HealingField> creator;
} // namespace

void HealingFieldCreator::apply(GamePlayState& state) {
    state.fieldCreators.push_back(&creator);
}
