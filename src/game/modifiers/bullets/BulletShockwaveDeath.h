#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// A dying bullet leaves a shockwave in its colour, wherever it died.
class BulletShockwaveDeath : public BulletDeathModifier {
public:
    void onDeath(Bullet& bullet, GamePlayState& state) override;
};

/// "Shockwave shots!" Dying bullets leave a shockwave.
class BulletShockwaveDeathCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
