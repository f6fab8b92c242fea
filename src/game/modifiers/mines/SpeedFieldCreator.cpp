#include "src/game/modifiers/mines/SpeedFieldCreator.h"

#include "src/game/modifiers/mines/SpeedField.h"
#include "src/game/modifiers/mines/PuddleCollisionCreator.h"
#include "src/game/GamePlayState.h"

namespace {
// One creator for the whole run; play states keep plain pointers to it.
PuddleCollisionCreator<SpeedField> creator;
} // namespace

void SpeedFieldCreator::apply(GamePlayState& state) {
    state.fieldCreators.push_back(&creator);
}
