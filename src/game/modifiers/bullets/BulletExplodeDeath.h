#pragma once

#include "src/game/hooks/ModifierHooks.h"

/// A dying bullet bursts into a fan of eight bullets, unless it dies young.
class BulletExplodeDeath : public BulletDeathModifier {
public:
    void onDeath(Bullet& bullet, GamePlayState& state) override;
};
