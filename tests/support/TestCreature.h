#pragma once

#include <string>

#include "src/game/Collidable.h"

/// A creature for tests of the collision pass: a circle of a chosen radius that neither moves
/// on its own, draws nor dies; subclasses choose whom it meets and what a contact does.
class TestCreature : public NPC {
public:
    TestCreature(const std::wstring& name, TwoFloats position, float r)
        : NPC(EntityKind::intern(name), position), radius(r) {}
    float getRadius() const override { return radius; }
    /// A plain copy: a subclass's own reactions are not copied (no test saves a world holding one).
    std::shared_ptr<Collidable> clone() const override { return std::make_shared<TestCreature>(*this); }
    bool assignFrom(const Collidable& other) override { return assignSameClass(*this, other); }
    const ThreeFloats& getColour() const override { return colour; }
    void update(MatchWorld&) override {}
    void addSprites(SpriteList&) const override {}
    bool isDead() const override { return false; }

    float radius;
    ThreeFloats colour{1, 1, 1};
};
