#include "src/game/modifiers/mines/SpeedField.h"

#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"
#include "src/game/creatures/Zombie.h"
#include "src/game/modifiers/mines/PuddleCollisionCreator.h"

namespace {
constexpr float kSpeedFactor = 2.0f;
constexpr ThreeFloats kSpeedColour{0.25f, 0.45f, 0.25f};
} // namespace

// Every owner resets its speed factor each update, so the factor lasts only while touching the field.

void SpeedField::onTank(Puddle&, Tank& tank, MatchWorld&) {
    tank.multiplySpeed(kSpeedFactor);
}

void SpeedField::onBullet(Puddle&, Bullet& bullet, MatchWorld&) {
    bullet.speedFactor *= kSpeedFactor;
}

void SpeedField::onZombie(Puddle&, NPC& zombie, MatchWorld&) {
    if (auto* walker = dynamic_cast<Zombie*>(&zombie)) walker->multiplySpeed(kSpeedFactor);
}

ThreeFloats SpeedField::getColour() {
    return kSpeedColour;
}

namespace {
// One creator for the whole run; match worlds keep plain pointers to it.
PuddleCollisionCreator<SpeedField> creator;
} // namespace

void SpeedFieldCreator::apply(MatchWorld& world) {
    world.fieldCreators.push_back(&creator);
}
