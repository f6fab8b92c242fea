#include "src/game/modifiers/bullets/BulletShockwaveDeath.h"

#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"

void BulletShockwaveDeath::onDeath(Bullet& bullet, MatchWorld& world) {
    world.addShockwave(bullet.getPosition(), bullet.colour);
}

namespace {
/// The one maker of BulletShockwaveDeath modifiers; the bullet factory keeps a plain pointer to it.
BulletDeathCreator<BulletShockwaveDeath> bulletShockwaveDeaths;
} // namespace

void BulletShockwaveDeathCreator::apply(MatchWorld& world) {
    world.bulletFactory.addDeathCreator(&bulletShockwaveDeaths);
}
