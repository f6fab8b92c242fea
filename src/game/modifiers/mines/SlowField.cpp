#include "src/game/modifiers/mines/SlowField.h"

#include "src/game/Bullet.h"
#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"
#include "src/game/creatures/Zombie.h"
#include "src/game/modifiers/mines/PuddleCollisionCreator.h"

namespace {
constexpr float kSlowFactor = 0.5f;
constexpr ThreeFloats kSlowColour{0.56f, 0.23f, 0.23f};
} // namespace

// Every owner resets its speed factor each update, so the factor lasts only while touching the field.

void SlowField::onTank(Puddle&, Tank& tank, GamePlayState&) {
    tank.multiplySpeed(kSlowFactor);
}

void SlowField::onBullet(Puddle&, Bullet& bullet, GamePlayState&) {
    bullet.speedFactor *= kSlowFactor;
}

void SlowField::onZombie(Puddle&, NPC& zombie, GamePlayState&) {
    if (auto* walker = dynamic_cast<Zombie*>(&zombie)) walker->multiplySpeed(kSlowFactor);
}

ThreeFloats SlowField::getColour() {
    return kSlowColour;
}

namespace {
// One creator for the whole run; play states keep plain pointers to it.
PuddleCollisionCreator<SlowField> creator;
} // namespace

void SlowFieldCreator::apply(GamePlayState& state) {
    state.fieldCreators.push_back(&creator);
}
