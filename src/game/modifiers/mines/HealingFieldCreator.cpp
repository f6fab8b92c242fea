#include "HealingFieldCreator.h"

#include "HealingField.h"
#include "PuddleCollisionCreator.h"
#include "game/GamePlayState.h"

void HealingFieldCreator::apply(GamePlayState& state) {
    // One creator for the whole program; the play state keeps a plain pointer to it.
    static PuddleCollisionCreator<HealingField> creator;
    state.fieldCreators.push_back(&creator);
}
