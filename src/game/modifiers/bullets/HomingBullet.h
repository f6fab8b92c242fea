#pragma once

#include <memory>

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// Blends a bullet's course with the direction to the nearest living enemy tank, the enemy's
/// weight growing from nothing to at most 0.75.
class HomingBullet : public BulletDirectionModifier {
public:
    void steer(TwoFloats& heading, Bullet& bullet, MatchWorld& world) override;
    std::shared_ptr<BulletDirectionModifier> clone() const override { return std::make_shared<HomingBullet>(*this); }

    float strength = 0.0f;
    float strengthRamp = 0.0f;
};

/// "Homing shots!" Bullets bend towards the nearest enemy tank.
class HomingBulletCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
