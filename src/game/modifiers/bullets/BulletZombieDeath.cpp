#include "src/game/modifiers/bullets/BulletZombieDeath.h"

#include "src/game/Bullet.h"
#include "src/game/GamePlayState.h"

void BulletZombieDeath::onDeath(Bullet& bullet, GamePlayState& state) {
    // Shooting a zombie must not breed another one.
    if (bullet.killedByZombie) return;
    state.addZombie(bullet.getPosition(), bullet.colour);
}
