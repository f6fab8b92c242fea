#pragma once

#include <memory>
#include <string>
#include <vector>

#include "helper/Types.h"
#include "src/game/hooks/ModifierHooks.h"

class Bullet;

/// Builds primary bullets carrying a fresh modifier from every bullet effect collected so far.
/// The creators are long-lived objects of the effects; the lists only point at them.
class BulletFactory {
public:
    std::shared_ptr<Bullet> makeBullet(TwoFloats position, TwoFloats direction, const ThreeFloats& colour,
                                       const std::wstring& ownerName) const;

    void addCollisionCreator(BulletCollisionCreatorBase* creator) { collisionCreators.push_back(creator); }
    void addDeathCreator(BulletDeathCreatorBase* creator) { deathCreators.push_back(creator); }
    void addDirectionCreator(BulletDirectionCreatorBase* creator) { directionCreators.push_back(creator); }

    std::vector<BulletCollisionCreatorBase*> collisionCreators;
    std::vector<BulletDeathCreatorBase*> deathCreators;
    std::vector<BulletDirectionCreatorBase*> directionCreators;
};
