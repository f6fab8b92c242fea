#include "src/game/modifiers/bullets/BouncingBullet.h"

#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"
#include "src/game/Vector2.h"

namespace {
/// Updates after a bounce in which the bullet ignores every contact, so it can leave the wall.
constexpr int kBounceImmunity = 5;
} // namespace

void BouncingBullet::onWallHit(Bullet& bullet, MatchWorld&, std::shared_ptr<Collidable>& wall) {
    bouncesLeft -= 1;
    if (bouncesLeft < 1) return;
    // The normal runs from the wall's centre to the bullet's, the border wall included.
    const TwoFloats n = vec::unit(vec::sub(bullet.getPosition(), wall->getPosition()));
    const TwoFloats d = bullet.direction;
    const float along = -(d.x * n.x + d.y * n.y);
    const TwoFloats reflected{d.x + 2.0f * along * n.x, d.y + 2.0f * along * n.y};
    // A bounce undoes the whole stop, a silent one included, so the bullet's later death has its effects.
    bullet.spent = false;
    bullet.silent = false;
    bullet.noCollideTimer = kBounceImmunity;
    bullet.direction = vec::unit(reflected);
}

namespace {
/// The one maker of BouncingBullet modifiers; the bullet factory keeps a plain pointer to it.
BulletCollisionCreator<BouncingBullet> bouncingBullets;
} // namespace

void BouncingBulletCreator::apply(MatchWorld& world) {
    world.bulletFactory.addCollisionCreator(&bouncingBullets);
}
