#include "NullField.h"

#include "MineModifierConstants.h"
#include "game/Bullet.h"

void NullField::onTank(Puddle&, Tank&, GamePlayState&) {}

void NullField::onBullet(Puddle&, Bullet& bullet, GamePlayState&) { bullet.spendSilently(); }

void NullField::onZombie(Puddle&, NPC&, GamePlayState&) {}

ThreeFloats NullField::getColour() { return minemods::kNullColour; }
