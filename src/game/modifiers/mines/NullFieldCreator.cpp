#include "NullFieldCreator.h"

#include "NullField.h"
#include "PuddleCollisionCreator.h"
#include "game/GamePlayState.h"

void NullFieldCreator::apply(GamePlayState& state) {
    // One creator for the whole program; the play state keeps a plain pointer to it.
    static PuddleCollisionCreator<NullField> creator;
    state.fieldCreators.push_back(&creator);
}
