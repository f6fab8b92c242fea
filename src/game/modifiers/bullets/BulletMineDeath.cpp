#include "BulletMineDeath.h"

#include "game/Bullet.h"
#include "game/GamePlayState.h"

void BulletMineDeath::onDeath(Bullet& bullet, GamePlayState& state) {
    if (bullet.killedByZombie) return;
    state.addMine(bullet.getPosition(), bullet.ownerName, bullet.colour);
}
