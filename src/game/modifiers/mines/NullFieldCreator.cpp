#include "src/game/modifiers/mines/NullFieldCreator.h"

#include "src/game/modifiers/mines/NullField.h"
#include "src/game/modifiers/mines/PuddleCollisionCreator.h"
#include "src/game/GamePlayState.h"

namespace {
// One creator for the whole run; play states keep plain pointers to it.
PuddleCollisionCreator<NullField> creator;
} // namespace

void NullFieldCreator::apply(GamePlayState& state) {
    state.fieldCreators.push_back(&creator);
}
