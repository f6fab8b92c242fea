#pragma once

#include <memory>

#include "src/game/Collidable.h"
#include "src/game/creatures/CreatureConstants.h"

struct RandomStream;

/// A zombie from a zombie shot or a spawner: walks at one pixel per update, turning slowly
/// towards where the nearest tank was when it last looked. For its first 60 updates it is
/// rising and nothing but walls, the MAD button and fields touch it.
class Zombie : public NPC {
public:
    Zombie(TwoFloats position, const ThreeFloats& colour, RandomStream& random);

    bool canCollideWith(EntityKind otherKind) const override;
    bool collide(std::shared_ptr<Collidable>& other, MatchWorld& world) override;
    float getRadius() const override { return creatures::kZombieRadius; }
    std::shared_ptr<Collidable> clone() const override { return std::make_shared<Zombie>(*this); }
    bool assignFrom(const Collidable& other) override { return assignSameClass(*this, other); }
    const ThreeFloats& getColour() const override { return colour; }
    void update(MatchWorld& world) override;
    void addSprites(SpriteList& sprites) const override;
    bool isDead() const override { return dead; }

    /// For fields: scales this update's step; several fields multiply, the next step resets it.
    void multiplySpeed(float k) { speedFactor *= k; }

    TwoFloats direction;
    TwoFloats goal{0.0f, 0.0f}; ///< offset to the nearest tank at the last look, not normalised
    ThreeFloats colour;
    float speedFactor = 1.0f;
    int retargetTimer = 0;
    int risingTimer = creatures::kZombieRisingUpdates;
    bool dead = false;

private:
    void lookForTank(MatchWorld& world);
    void pushOutOf(const Collidable& solid);
};
