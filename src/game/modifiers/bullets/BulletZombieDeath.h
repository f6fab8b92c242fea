#pragma once

#include <memory>

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// A dying bullet leaves a zombie in its colour, unless a zombie stopped it.
class BulletZombieDeath : public BulletDeathModifier {
public:
    void onDeath(Bullet& bullet, MatchWorld& world) override;
    std::shared_ptr<BulletDeathModifier> clone() const override { return std::make_shared<BulletZombieDeath>(*this); }
};

/// "Zombie shots!" Dying bullets leave a zombie.
class BulletZombieDeathCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
