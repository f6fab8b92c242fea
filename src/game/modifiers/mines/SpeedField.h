#pragma once

#include "src/game/hooks/ModifierHooks.h"

/// A field that doubles the speed of tanks, bullets and zombies inside it.
class SpeedField : public PuddleCollisionModifier {
public:
    void onTank(Puddle& field, Tank& tank, GamePlayState& state) override;
    void onBullet(Puddle& field, Bullet& bullet, GamePlayState& state) override;
    void onZombie(Puddle& field, NPC& zombie, GamePlayState& state) override;
    ThreeFloats getColour() override;
};
