#include "src/game/modifiers/mines/SpeedField.h"

#include "src/game/modifiers/mines/MineModifierConstants.h"
#include "src/game/Bullet.h"
#include "src/game/Tank.h"
#include "src/game/creatures/Zombie.h"

// Every owner resets its speed factor each update, so the factor lasts only while touching the field.

void SpeedField::onTank(Puddle&, Tank& tank, GamePlayState&) {
    tank.multiplySpeed(minemods::kSpeedFactor);
}

void SpeedField::onBullet(Puddle&, Bullet& bullet, GamePlayState&) {
    bullet.speedFactor *= minemods::kSpeedFactor;
}

void SpeedField::onZombie(Puddle&, NPC& zombie, GamePlayState&) {
    if (auto* walker = dynamic_cast<Zombie*>(&zombie)) walker->multiplySpeed(minemods::kSpeedFactor);
}

ThreeFloats SpeedField::getColour() {
    return minemods::kSpeedColour;
}
