#include "ColourBarrierCreator.h"

#include "ColourBarrier.h"
#include "PuddleCollisionCreator.h"
#include "game/GamePlayState.h"

void ColourBarrierCreator::apply(GamePlayState& state) {
    // One creator for the whole program; the play state keeps a plain pointer to it.
    static PuddleCollisionCreator<ColourBarrier> creator;
    state.fieldCreators.push_back(&creator);
}
