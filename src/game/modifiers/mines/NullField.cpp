#include "src/game/modifiers/mines/NullField.h"

#include "src/game/Bullet.h"
#include "src/game/GamePlayState.h"
#include "src/game/modifiers/mines/PuddleCollisionCreator.h"

namespace {
constexpr ThreeFloats kNullColour{0.26f, 0.12f, 0.36f};
} // namespace

void NullField::onTank(Puddle&, Tank&, GamePlayState&) {}

void NullField::onBullet(Puddle&, Bullet& bullet, GamePlayState&) {
    bullet.spendSilently();
}

void NullField::onZombie(Puddle&, NPC&, GamePlayState&) {}

ThreeFloats NullField::getColour() {
    return kNullColour;
}

namespace {
// One creator for the whole run; play states keep plain pointers to it.
PuddleCollisionCreator<NullField> creator;
} // namespace

void NullFieldCreator::apply(GamePlayState& state) {
    state.fieldCreators.push_back(&creator);
}
