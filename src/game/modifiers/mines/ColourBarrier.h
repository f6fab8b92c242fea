#pragma once

#include "src/game/hooks/ModifierHooks.h"
#include "src/game/modifiers/ModifierCreator.h"

/// A field that only its own colour passes: other tanks and zombies are pushed out to its edge,
/// other bullets stop there without any of their death effects.
class ColourBarrier : public PuddleCollisionModifier {
public:
    explicit ColourBarrier(const ThreeFloats& colour) : barrierColour(colour) {}

    void onTank(Puddle& field, Tank& tank, MatchWorld& world) override;
    void onBullet(Puddle& field, Bullet& bullet, MatchWorld& world) override;
    void onZombie(Puddle& field, NPC& zombie, MatchWorld& world) override;
    ThreeFloats getColour() override { return barrierColour; }

    ThreeFloats barrierColour;
};

/// "Colour barrier mines!" Exploding mines leave a barrier only their own colour passes.
class ColourBarrierCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
