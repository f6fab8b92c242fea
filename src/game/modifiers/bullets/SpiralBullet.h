#pragma once

#include <memory>

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// Turns a bullet's course by an ever larger angle, so it curls into a widening spiral.
class SpiralBullet : public BulletDirectionModifier {
public:
    void steer(TwoFloats& heading, Bullet& bullet, MatchWorld& world) override;
    std::shared_ptr<BulletDirectionModifier> clone() const override { return std::make_shared<SpiralBullet>(*this); }

    float angleOffset = 0.0f;
    float angleStep = 0.0f;
};

/// "Spiral shots!" Bullets curl into a widening spiral.
class SpiralBulletCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
