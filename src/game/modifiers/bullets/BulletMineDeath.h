#pragma once

#include "src/game/hooks/ModifierHooks.h"

/// A dying bullet leaves a mine belonging to its shooter, unless a zombie stopped it.
class BulletMineDeath : public BulletDeathModifier {
public:
    void onDeath(Bullet& bullet, GamePlayState& state) override;
};
