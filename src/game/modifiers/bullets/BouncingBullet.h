#pragma once

#include <memory>

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// Turns a bullet back off every wall it hits, treating each wall as a circle, until its
/// fourth wall contact ends it.
class BouncingBullet : public BulletCollisionModifier {
public:
    void onWallHit(Bullet& bullet, MatchWorld& world, std::shared_ptr<Collidable>& wall) override;
    std::shared_ptr<BulletCollisionModifier> clone() const override { return std::make_shared<BouncingBullet>(*this); }

    int bouncesLeft = 4;
};

/// "Bouncing bullets!" Bullets fired from now on bounce off walls.
class BouncingBulletCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
