#include "BulletZombieDeath.h"

#include "game/Bullet.h"
#include "game/GamePlayState.h"

void BulletZombieDeath::onDeath(Bullet& bullet, GamePlayState& state) {
    // A zombie shot into a zombie would breed more zombies than the arena can hold.
    if (bullet.killedByZombie) return;
    state.addZombie(bullet.getPosition(), bullet.colour);
}
