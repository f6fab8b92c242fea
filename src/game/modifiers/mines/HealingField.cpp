#include "src/game/modifiers/mines/HealingField.h"

#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"
#include "src/game/modifiers/mines/PuddleCollisionCreator.h"

namespace {
constexpr float kHealPerUpdate = 0.001f;
constexpr ThreeFloats kHealingColour{0.88f, 0.16f, 0.625f};
} // namespace

void HealingField::onTank(Puddle&, Tank& tank, MatchWorld&) {
    tank.changeArmour(kHealPerUpdate);
}

void HealingField::onBullet(Puddle&, Bullet&, MatchWorld&) {}

void HealingField::onZombie(Puddle&, NPC&, MatchWorld&) {}

ThreeFloats HealingField::getColour() {
    return kHealingColour;
}

namespace {
// One creator for the whole run; match worlds keep plain pointers to it.
PuddleCollisionCreator<HealingField> creator;
} // namespace

void HealingFieldCreator::apply(MatchWorld& world) {
    world.fieldCreators.push_back(&creator);
}
