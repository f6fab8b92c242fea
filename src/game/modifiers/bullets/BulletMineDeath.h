#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// A dying bullet leaves a mine belonging to its shooter, unless a zombie stopped it.
class BulletMineDeath : public BulletDeathModifier {
public:
    void onDeath(Bullet& bullet, GamePlayState& state) override;
};

/// "Mine shots!" Dying bullets leave a mine of the shooter's.
class BulletMineDeathCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
