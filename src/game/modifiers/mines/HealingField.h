#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// A field that slowly restores the armour of the tanks inside it.
class HealingField : public PuddleCollisionModifier {
public:
    void onTank(Puddle& field, Tank& tank, MatchWorld& world) override;
    void onBullet(Puddle& field, Bullet& bullet, MatchWorld& world) override;
    void onZombie(Puddle& field, NPC& zombie, MatchWorld& world) override;
    ThreeFloats getColour() override;
};

/// "Healing field mines!" Exploding mines leave a field that heals tanks.
class HealingFieldCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
