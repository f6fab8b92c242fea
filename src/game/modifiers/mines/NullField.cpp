#include "src/game/modifiers/mines/NullField.h"

#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"
#include "src/game/modifiers/mines/PuddleCollisionCreator.h"

namespace {
constexpr ThreeFloats kNullColour{0.26f, 0.12f, 0.36f};
} // namespace

void NullField::onTank(Puddle&, Tank&, MatchWorld&) {}

void NullField::onBullet(Puddle&, Bullet& bullet, MatchWorld&) {
    bullet.spendSilently();
}

void NullField::onZombie(Puddle&, NPC&, MatchWorld&) {}

ThreeFloats NullField::getColour() {
    return kNullColour;
}

namespace {
// One creator for the whole run; match worlds keep plain pointers to it.
PuddleCollisionCreator<NullField> creator;
} // namespace

void NullFieldCreator::apply(MatchWorld& world) {
    world.fieldCreators.push_back(&creator);
}
