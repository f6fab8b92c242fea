#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// A field that bursts every foreign bullet entering it into eight of its own.
class IncendiaryField : public PuddleCollisionModifier {
public:
    void onTank(Puddle& field, Tank& tank, MatchWorld& world) override;
    void onBullet(Puddle& field, Bullet& bullet, MatchWorld& world) override;
    void onZombie(Puddle& field, NPC& zombie, MatchWorld& world) override;
    ThreeFloats getColour() override;
};

/// "Incendiary field mines!" Exploding mines leave a field that bursts bullets into eight.
class IncendiaryFieldCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
