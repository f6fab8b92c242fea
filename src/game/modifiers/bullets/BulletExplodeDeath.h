#pragma once

#include <memory>

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// A dying bullet bursts into a fan of eight bullets, unless it dies young.
class BulletExplodeDeath : public BulletDeathModifier {
public:
    void onDeath(Bullet& bullet, MatchWorld& world) override;
    std::shared_ptr<BulletDeathModifier> clone() const override { return std::make_shared<BulletExplodeDeath>(*this); }
};

/// "Exploding shots!" Dying bullets burst into a fan of bullets.
class BulletExplodeDeathCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
