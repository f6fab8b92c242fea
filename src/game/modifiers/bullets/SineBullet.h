#pragma once

#include <memory>

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// Makes a bullet wiggle either side of its course like a tadpole, from a random phase.
class SineBullet : public BulletDirectionModifier {
public:
    SineBullet();
    void steer(TwoFloats& heading, Bullet& bullet, MatchWorld& world) override;
    std::shared_ptr<BulletDirectionModifier> clone() const override { return std::make_shared<SineBullet>(*this); }

    float phase = -1.0f; ///< in (0, 1] once the bullet has moved
};

/// "Tadpole shots!" Bullets wiggle either side of their course.
class SineBulletCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
