#pragma once

#include "src/game/hooks/ModifierHooks.h"

/// A wall hit by a bullet fires one back, straight out from the wall's centre past the bullet.
class RetaliatingWalls : public BulletCollisionModifier {
public:
    void onWallHit(Bullet& bullet, GamePlayState& state, std::shared_ptr<Collidable>& wall) override;
};
