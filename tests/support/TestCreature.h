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
    const ThreeFloats& getColour() const override { return colour; }
    void update(GamePlayState&) override {}
    void draw(Drawer&, float) override {}
    bool isDead() const override { return false; }

    float radius;
    ThreeFloats colour{1, 1, 1};
};
