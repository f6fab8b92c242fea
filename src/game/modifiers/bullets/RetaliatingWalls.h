#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// A wall hit by a bullet fires one back, straight out from the wall's centre past the bullet.
class RetaliatingWalls : public BulletCollisionModifier {
public:
    void onWallHit(Bullet& bullet, GamePlayState& state, std::shared_ptr<Collidable>& wall) override;
};

/// "Retaliating walls!" Walls fire a bullet back at every bullet that hits them.
class RetaliatingWallsCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
