#include "src/game/modifiers/mines/SpeedField.h"

#include "src/game/Bullet.h"
#include "src/game/GamePlayState.h"
#include "src/game/Tank.h"
#include "src/game/creatures/Zombie.h"
#include "src/game/modifiers/mines/PuddleCollisionCreator.h"

namespace {
constexpr float kSpeedFactor = 2.0f;
constexpr ThreeFloats kSpeedColour{0.25f, 0.45f, 0.25f};
} // namespace

// Every owner resets its speed factor each update, so the factor lasts only while touching the field.

void SpeedField::onTank(Puddle&, Tank& tank, GamePlayState&) {
    tank.multiplySpeed(kSpeedFactor);
}

void SpeedField::onBullet(Puddle&, Bullet& bullet, GamePlayState&) {
    bullet.speedFactor *= kSpeedFactor;
}

void SpeedField::onZombie(Puddle&, NPC& zombie, GamePlayState&) {
    if (auto* walker = dynamic_cast<Zombie*>(&zombie)) walker->multiplySpeed(kSpeedFactor);
}

ThreeFloats SpeedField::getColour() {
    return kSpeedColour;
}

namespace {
// One creator for the whole run; play states keep plain pointers to it.
PuddleCollisionCreator<SpeedField> creator;
} // namespace

void SpeedFieldCreator::apply(GamePlayState& state) {
    state.fieldCreators.push_back(&creator);
}
