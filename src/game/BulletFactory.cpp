/*
 * Makes a bullet at the given place and direction, then gives it one modifier from each registered
 * creator: collision ones first, then death, then direction.
 */
#include "src/game/BulletFactory.h"

#include "src/game/Bullet.h"

std::shared_ptr<Bullet> BulletFactory::makeBullet(TwoFloats position, TwoFloats direction, const ThreeFloats& colour,
                                                  const std::wstring& ownerName) const {
    auto bullet = std::make_shared<Bullet>(position, direction, colour, ownerName);
    // Modifiers are attached in the order their creators were added, which is the order the bullet
    // later runs them in.
    for (BulletCollisionCreatorBase* creator : collisionCreators) bullet->addCollisionModifier(creator->create());
    for (BulletDeathCreatorBase* creator : deathCreators) bullet->addDeathModifier(creator->create());
    for (BulletDirectionCreatorBase* creator : directionCreators) bullet->addDirectionModifier(creator->create());
    return bullet;
}
