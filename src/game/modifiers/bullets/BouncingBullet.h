#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// Turns a bullet back off every wall it hits, treating each wall as a circle, until its
/// fourth wall contact ends it.
class BouncingBullet : public BulletCollisionModifier {
public:
    void onWallHit(Bullet& bullet, GamePlayState& state, std::shared_ptr<Collidable>& wall) override;

    int bouncesLeft = 4;
};

/// "Bouncing bullets!" Bullets fired from now on bounce off walls.
class BouncingBulletCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
