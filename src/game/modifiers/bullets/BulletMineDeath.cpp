#include "src/game/modifiers/bullets/BulletMineDeath.h"

#include "src/game/Bullet.h"
#include "src/game/GamePlayState.h"

void BulletMineDeath::onDeath(Bullet& bullet, GamePlayState& state) {
    if (bullet.killedByZombie) return;
    state.addMine(bullet.getPosition(), bullet.ownerName, bullet.colour);
}

namespace {
/// The one maker of BulletMineDeath modifiers; the bullet factory keeps a plain pointer to it.
BulletDeathCreator<BulletMineDeath> bulletMineDeaths;
} // namespace

void BulletMineDeathCreator::apply(GamePlayState& state) {
    state.bulletFactory.addDeathCreator(&bulletMineDeaths);
}
