#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// A dying bullet bursts into a fan of eight bullets, unless it dies young.
class BulletExplodeDeath : public BulletDeathModifier {
public:
    void onDeath(Bullet& bullet, GamePlayState& state) override;
};

/// "Exploding shots!" Dying bullets burst into a fan of bullets.
class BulletExplodeDeathCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
