#include "SpeedFieldCreator.h"

#include "SpeedField.h"
#include "PuddleCollisionCreator.h"
#include "game/GamePlayState.h"

void SpeedFieldCreator::apply(GamePlayState& state) {
    // One creator for the whole program; the play state keeps a plain pointer to it.
    static PuddleCollisionCreator<SpeedField> creator;
    state.fieldCreators.push_back(&creator);
}
