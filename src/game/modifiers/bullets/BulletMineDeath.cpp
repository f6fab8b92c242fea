#include "src/game/modifiers/bullets/BulletMineDeath.h"

#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"

void BulletMineDeath::onDeath(Bullet& bullet, MatchWorld& world) {
    if (bullet.killedByZombie) return;
    world.addMine(bullet.getPosition(), bullet.ownerName, bullet.colour);
}

namespace {
/// The one maker of BulletMineDeath modifiers; the bullet factory keeps a plain pointer to it.
BulletDeathCreator<BulletMineDeath> bulletMineDeaths;
} // namespace

void BulletMineDeathCreator::apply(MatchWorld& world) {
    world.bulletFactory.addDeathCreator(&bulletMineDeaths);
}
