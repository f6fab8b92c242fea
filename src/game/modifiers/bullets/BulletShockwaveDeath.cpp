#include "BulletShockwaveDeath.h"

#include "game/Bullet.h"
#include "game/GamePlayState.h"

void BulletShockwaveDeath::onDeath(Bullet& bullet, GamePlayState& state) {
    state.addShockwave(bullet.getPosition(), bullet.colour);
}
