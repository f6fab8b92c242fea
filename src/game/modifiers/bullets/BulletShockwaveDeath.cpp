#include "src/game/modifiers/bullets/BulletShockwaveDeath.h"

#include "src/game/Bullet.h"
#include "src/game/GamePlayState.h"

void BulletShockwaveDeath::onDeath(Bullet& bullet, GamePlayState& state) {
    state.addShockwave(bullet.getPosition(), bullet.colour);
}
