#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// A field that stops bullets without any of their death effects.
class NullField : public PuddleCollisionModifier {
public:
    void onTank(Puddle& field, Tank& tank, MatchWorld& world) override;
    void onBullet(Puddle& field, Bullet& bullet, MatchWorld& world) override;
    void onZombie(Puddle& field, NPC& zombie, MatchWorld& world) override;
    ThreeFloats getColour() override;
};

/// "Null field mines!" Exploding mines leave a field that stops bullets.
class NullFieldCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
