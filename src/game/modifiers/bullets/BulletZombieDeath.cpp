#include "src/game/modifiers/bullets/BulletZombieDeath.h"

#include "src/game/Bullet.h"
#include "src/game/GamePlayState.h"

void BulletZombieDeath::onDeath(Bullet& bullet, GamePlayState& state) {
    // Shooting a zombie must not breed another one.
    if (bullet.killedByZombie) return;
    state.addZombie(bullet.getPosition(), bullet.colour);
}

namespace {
/// The one maker of BulletZombieDeath modifiers; the bullet factory keeps a plain pointer to it.
BulletDeathCreator<BulletZombieDeath> bulletZombieDeaths;
} // namespace

void BulletZombieDeathCreator::apply(GamePlayState& state) {
    state.bulletFactory.addDeathCreator(&bulletZombieDeaths);
}
