#pragma once

#include "src/game/hooks/ModifierHooks.h"

/// Makes a bullet wiggle either side of its course like a tadpole, from a random phase.
class SineBullet : public BulletDirectionModifier {
public:
    SineBullet();
    void steer(TwoFloats& heading, Bullet& bullet, GamePlayState& state) override;

    float phase;
};
