#include "src/game/modifiers/mines/HealingField.h"

#include "src/game/modifiers/mines/MineModifierConstants.h"
#include "src/game/Tank.h"

void HealingField::onTank(Puddle&, Tank& tank, GamePlayState&) {
    tank.changeArmour(minemods::kHealPerUpdate);
}

void HealingField::onBullet(Puddle&, Bullet&, GamePlayState&) {}

void HealingField::onZombie(Puddle&, NPC&, GamePlayState&) {}

ThreeFloats HealingField::getColour() {
    return minemods::kHealingColour;
}
