#pragma once

#include <memory>

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// A dying bullet leaves a shockwave in its colour, wherever it died.
class BulletShockwaveDeath : public BulletDeathModifier {
public:
    void onDeath(Bullet& bullet, MatchWorld& world) override;
    std::shared_ptr<BulletDeathModifier> clone() const override {
        return std::make_shared<BulletShockwaveDeath>(*this);
    }
};

/// "Shockwave shots!" Dying bullets leave a shockwave.
class BulletShockwaveDeathCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
