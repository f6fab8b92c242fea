#pragma once

#include "src/game/hooks/ModifierHooks.h"

/// A dying bullet leaves a zombie in its colour, unless a zombie stopped it.
class BulletZombieDeath : public BulletDeathModifier {
public:
    void onDeath(Bullet& bullet, GamePlayState& state) override;
};
