#include "src/game/modifiers/mines/SlowField.h"

#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"
#include "src/game/creatures/Zombie.h"
#include "src/game/modifiers/mines/PuddleCollisionCreator.h"

namespace {
constexpr float kSlowFactor = 0.5f;
constexpr ThreeFloats kSlowColour{0.56f, 0.23f, 0.23f};
} // namespace

// Every owner resets its speed factor each update, so the factor lasts only while touching the field.

void SlowField::onTank(Puddle&, Tank& tank, MatchWorld&) {
    tank.multiplySpeed(kSlowFactor);
}

void SlowField::onBullet(Puddle&, Bullet& bullet, MatchWorld&) {
    bullet.speedFactor *= kSlowFactor;
}

void SlowField::onZombie(Puddle&, NPC& zombie, MatchWorld&) {
    if (auto* walker = dynamic_cast<Zombie*>(&zombie)) walker->multiplySpeed(kSlowFactor);
}

ThreeFloats SlowField::getColour() {
    return kSlowColour;
}

namespace {
// One creator for the whole run; match worlds keep plain pointers to it.
PuddleCollisionCreator<SlowField> creator;
} // namespace

void SlowFieldCreator::apply(MatchWorld& world) {
    world.fieldCreators.push_back(&creator);
}
