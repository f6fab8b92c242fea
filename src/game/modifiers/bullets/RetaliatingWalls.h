#pragma once

#include <memory>

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// A wall hit by a bullet fires one back, straight out from the wall's centre past the bullet.
class RetaliatingWalls : public BulletCollisionModifier {
public:
    void onWallHit(Bullet& bullet, MatchWorld& world, std::shared_ptr<Collidable>& wall) override;
    std::shared_ptr<BulletCollisionModifier> clone() const override {
        return std::make_shared<RetaliatingWalls>(*this);
    }
};

/// "Retaliating walls!" Walls fire a bullet back at every bullet that hits them.
class RetaliatingWallsCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
