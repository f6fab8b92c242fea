#pragma once

#include <memory>

#include "src/game/Collidable.h"
#include "src/game/creatures/CreatureConstants.h"

struct RandomStream;

class Tank;

/// A turret from a turret mine: turns its barrel towards the nearest tank or creature of
/// another colour within 384 pixels and fires one bullet every 90 updates while it has one.
class Turret : public NPC {
public:
    /// In December the world asks for a snowman in its place.
    Turret(TwoFloats position, const ThreeFloats& colour, bool snowman, RandomStream& random);

    bool canCollideWith(EntityKind otherKind) const override;
    /// Bullets and shockwaves wear it down.
    bool collide(std::shared_ptr<Collidable>& other, MatchWorld& world) override;
    float getRadius() const override { return creatures::kTurretRadius; }
    std::shared_ptr<Collidable> clone() const override { return std::make_shared<Turret>(*this); }
    bool assignFrom(const Collidable& other) override { return assignSameClass(*this, other); }
    void relink(const EntityRemap& copies) override;
    const ThreeFloats& getColour() const override { return colour; }
    void update(MatchWorld& world) override;
    void addSprites(SpriteList& sprites) const override;
    bool isDead() const override { return health <= 0.0f; }
    /// The round base, shared with the zombie spawner.
    static void addBase(SpriteList& sprites, TwoFloats centre, const ThreeFloats& colour);

    ThreeFloats colour;
    bool snowman;
    float health = 1.0f;
    float range = creatures::kTurretRange;
    float aim; ///< barrel angle; the barrel points along (sin aim, cos aim)
    // Targets are weak: two turrets aiming at each other must not keep each other alive.
    std::weak_ptr<Tank> targetTank;
    std::weak_ptr<NPC> targetCreature;
    int retargetTimer = 0;
    int fireTimer = 0;

private:
    void dropDeadTargets();
    void retarget(MatchWorld& world);
    /// Turns the barrel a tenth of the way to the target; false without one.
    bool aimAtTarget();
    void addSnowman(SpriteList& sprites) const;
};
