#pragma once

#include <memory>

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// A dying bullet leaves a mine belonging to its shooter, unless a zombie stopped it.
class BulletMineDeath : public BulletDeathModifier {
public:
    void onDeath(Bullet& bullet, MatchWorld& world) override;
    std::shared_ptr<BulletDeathModifier> clone() const override { return std::make_shared<BulletMineDeath>(*this); }
};

/// "Mine shots!" Dying bullets leave a mine of the shooter's.
class BulletMineDeathCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
