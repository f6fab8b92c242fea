#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// A dying bullet leaves a zombie in its colour, unless a zombie stopped it.
class BulletZombieDeath : public BulletDeathModifier {
public:
    void onDeath(Bullet& bullet, GamePlayState& state) override;
};

/// "Zombie shots!" Dying bullets leave a zombie.
class BulletZombieDeathCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
