#pragma once

#include <memory>

#include "src/game/Collidable.h"
#include "src/game/creatures/CreatureConstants.h"

/// A bee from a bee mine: drifts within about 48 pixels of the mine and chases any tank of
/// another colour that comes within 96. It dies on touching such a tank or any bullet.
class Bee : public NPC {
public:
    /// Starts at a random point up to 38 pixels from home.
    Bee(TwoFloats home, const ThreeFloats& colour);

    bool canCollideWith(EntityKind otherKind) const override;
    bool collide(std::shared_ptr<Collidable>& other, GamePlayState& state) override;
    float getRadius() const override { return creatures::kBeeRadius; }
    const ThreeFloats& getColour() const override { return colour; }
    void update(GamePlayState& state) override;
    void draw(Drawer& drawer, float interpolation) override;
    bool isDead() const override { return dead; }

    TwoFloats home;
    TwoFloats velocity;
    TwoFloats wander; ///< the direction the bee wants to fly
    ThreeFloats colour;
    /// The tank being chased; weak, so a bee never keeps anything alive.
    std::weak_ptr<Collidable> target;
    int wingTimer;
    bool dead = false;

private:
    /// Keeps the target while it is in reach; false when there is none (any more).
    bool chaseTarget();
    void lookForTarget(GamePlayState& state);
    void drift();
};
