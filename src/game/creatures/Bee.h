#pragma once

#include <memory>

#include "src/game/Collidable.h"
#include "src/game/creatures/CreatureConstants.h"

struct RandomStream;

/// A bee from a bee mine: drifts within about 48 pixels of the mine and chases any tank of
/// another colour that comes within 96. It dies on touching such a tank or any bullet.
class Bee : public NPC {
public:
    /// Starts at a random point up to 38 pixels from home.
    Bee(TwoFloats home, const ThreeFloats& colour, RandomStream& random);

    bool canCollideWith(EntityKind otherKind) const override;
    bool collide(std::shared_ptr<Collidable>& other, MatchWorld& world) override;
    float getRadius() const override { return creatures::kBeeRadius; }
    std::shared_ptr<Collidable> clone() const override { return std::make_shared<Bee>(*this); }
    bool assignFrom(const Collidable& other) override { return assignSameClass(*this, other); }
    void relink(const EntityRemap& copies) override;
    const ThreeFloats& getColour() const override { return colour; }
    void update(MatchWorld& world) override;
    void addSprites(SpriteList& sprites) const override;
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
    void lookForTarget(MatchWorld& world);
    void drift(RandomStream& random);
};
