#include "src/game/modifiers/mines/NullField.h"

#include "src/game/modifiers/mines/MineModifierConstants.h"
#include "src/game/Bullet.h"

void NullField::onTank(Puddle&, Tank&, GamePlayState&) {}

void NullField::onBullet(Puddle&, Bullet& bullet, GamePlayState&) {
    bullet.spendSilently();
}

void NullField::onZombie(Puddle&, NPC&, GamePlayState&) {}

ThreeFloats NullField::getColour() {
    return minemods::kNullColour;
}
