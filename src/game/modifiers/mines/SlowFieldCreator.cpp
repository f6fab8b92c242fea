#include "src/game/modifiers/mines/SlowFieldCreator.h"

#include "src/game/modifiers/mines/SlowField.h"
#include "src/game/modifiers/mines/PuddleCollisionCreator.h"
#include "src/game/GamePlayState.h"

namespace {
// One creator for the whole run; play states keep plain pointers to it.
PuddleCollisionCreator<SlowField> creator;
} // namespace

void SlowFieldCreator::apply(GamePlayState& state) {
    state.fieldCreators.push_back(&creator);
}
