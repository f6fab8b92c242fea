#include "src/game/modifiers/bullets/BulletZombieDeath.h"

#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"

void BulletZombieDeath::onDeath(Bullet& bullet, MatchWorld& world) {
    // Shooting a zombie must not breed another one.
    if (bullet.killedByZombie) return;
    world.addZombie(bullet.getPosition(), bullet.colour);
}

namespace {
/// The one maker of BulletZombieDeath modifiers; the bullet factory keeps a plain pointer to it.
BulletDeathCreator<BulletZombieDeath> bulletZombieDeaths;
} // namespace

void BulletZombieDeathCreator::apply(MatchWorld& world) {
    world.bulletFactory.addDeathCreator(&bulletZombieDeaths);
}
