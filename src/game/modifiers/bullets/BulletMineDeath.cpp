#include "src/game/modifiers/bullets/BulletMineDeath.h"

#include "src/game/Bullet.h"
#include "src/game/GamePlayState.h"

void BulletMineDeath::onDeath(Bullet& bullet, GamePlayState& state) {
    if (bullet.killedByZombie) return;
    state.addMine(bullet.getPosition(), bullet.ownerName, bullet.colour);
}
