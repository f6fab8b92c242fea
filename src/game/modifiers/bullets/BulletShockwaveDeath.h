#pragma once

#include "src/game/hooks/ModifierHooks.h"

/// A dying bullet leaves a shockwave in its colour, wherever it died.
class BulletShockwaveDeath : public BulletDeathModifier {
public:
    void onDeath(Bullet& bullet, GamePlayState& state) override;
};
