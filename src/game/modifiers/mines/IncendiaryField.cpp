#include "src/game/modifiers/mines/IncendiaryField.h"

#include <cmath>

#include "src/game/modifiers/mines/MineModifierConstants.h"
#include "src/game/Bullet.h"
#include "src/game/GameConstants.h"
#include "src/game/GamePlayState.h"

void IncendiaryField::onTank(Puddle&, Tank&, GamePlayState&) {}

void IncendiaryField::onBullet(Puddle&, Bullet& bullet, GamePlayState& state) {
    // The field's own bullets fly on, or every burst would set off the next one.
    if (bullet.ownerName == minemods::kIncendiaryOwner) return;
    for (int k = 0; k < minemods::kBurstBullets; ++k) {
        const float theta = static_cast<float>(k) * minemods::kBurstStep * game::kTwoPi;
        state.addBullet(bullet.getPosition(), {std::sin(theta), std::cos(theta)}, minemods::kIncendiaryColour,
                        minemods::kIncendiaryOwner);
    }
    bullet.spendSilently();
}

void IncendiaryField::onZombie(Puddle&, NPC&, GamePlayState&) {}

ThreeFloats IncendiaryField::getColour() {
    return minemods::kIncendiaryColour;
}
