#include "SlowFieldCreator.h"

#include "SlowField.h"
#include "PuddleCollisionCreator.h"
#include "game/GamePlayState.h"

void SlowFieldCreator::apply(GamePlayState& state) {
    // One creator for the whole program; the play state keeps a plain pointer to it.
    static PuddleCollisionCreator<SlowField> creator;
    state.fieldCreators.push_back(&creator);
}
