#include "SlowField.h"

#include "MineModifierConstants.h"
#include "game/Bullet.h"
#include "game/Tank.h"
#include "game/creatures/Zombie.h"

// Every owner resets its speed factor each update, so the factor lasts only while touching the field.

void SlowField::onTank(Puddle&, Tank& tank, GamePlayState&) { tank.multiplySpeed(minemods::kSlowFactor); }

void SlowField::onBullet(Puddle&, Bullet& bullet, GamePlayState&) { bullet.speedFactor *= minemods::kSlowFactor; }

void SlowField::onZombie(Puddle&, NPC& zombie, GamePlayState&) {
    if (auto* walker = dynamic_cast<Zombie*>(&zombie)) walker->multiplySpeed(minemods::kSlowFactor);
}

ThreeFloats SlowField::getColour() { return minemods::kSlowColour; }
