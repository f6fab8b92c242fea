#include "BulletZombieDeath.h"

#include "game/Bullet.h"
#include "game/GamePlayState.h"

void BulletZombieDeath::onDeath(Bullet& bullet, GamePlayState& state) {
    // Shooting a zombie must not breed another one.
    if (bullet.killedByZombie) return;
    state.addZombie(bullet.getPosition(), bullet.colour);
}
