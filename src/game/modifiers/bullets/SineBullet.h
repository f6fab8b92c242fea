#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// Makes a bullet wiggle either side of its course like a tadpole, from a random phase.
class SineBullet : public BulletDirectionModifier {
public:
    SineBullet();
    void steer(TwoFloats& heading, Bullet& bullet, GamePlayState& state) override;

    float phase;
};

/// "Tadpole shots!" Bullets wiggle either side of their course.
class SineBulletCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
