#include "src/game/modifiers/mines/SlowField.h"

#include "src/game/modifiers/mines/MineModifierConstants.h"
#include "src/game/Bullet.h"
#include "src/game/Tank.h"
#include "src/game/creatures/Zombie.h"

// Every owner resets its speed factor each update, so the factor lasts only while touching the field.

void SlowField::onTank(Puddle&, Tank& tank, GamePlayState&) {
    tank.multiplySpeed(minemods::kSlowFactor);
}

void SlowField::onBullet(Puddle&, Bullet& bullet, GamePlayState&) {
    bullet.speedFactor *= minemods::kSlowFactor;
}

void SlowField::onZombie(Puddle&, NPC& zombie, GamePlayState&) {
    if (auto* walker = dynamic_cast<Zombie*>(&zombie)) walker->multiplySpeed(minemods::kSlowFactor);
}

ThreeFloats SlowField::getColour() {
    return minemods::kSlowColour;
}
