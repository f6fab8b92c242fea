#include "IncendiaryFieldCreator.h"

#include "IncendiaryField.h"
#include "PuddleCollisionCreator.h"
#include "game/GamePlayState.h"

void IncendiaryFieldCreator::apply(GamePlayState& state) {
    // One creator for the whole program; the play state keeps a plain pointer to it.
    static PuddleCollisionCreator<IncendiaryField> creator;
    state.fieldCreators.push_back(&creator);
}
