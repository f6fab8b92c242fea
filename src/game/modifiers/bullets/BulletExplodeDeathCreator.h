#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Exploding shots!" Dying bullets burst into a fan of bullets.
class BulletExplodeDeathCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
