#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// A field that doubles the speed of tanks, bullets and zombies inside it.
class SpeedField : public PuddleCollisionModifier {
public:
    void onTank(Puddle& field, Tank& tank, MatchWorld& world) override;
    void onBullet(Puddle& field, Bullet& bullet, MatchWorld& world) override;
    void onZombie(Puddle& field, NPC& zombie, MatchWorld& world) override;
    ThreeFloats getColour() override;
};

/// "Speed field mines!" Exploding mines leave a field that doubles speeds.
class SpeedFieldCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
