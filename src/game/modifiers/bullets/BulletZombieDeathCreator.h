#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Zombie shots!" Dying bullets leave a zombie.
class BulletZombieDeathCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
