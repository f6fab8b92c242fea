#pragma once

#include <memory>

#include "src/game/Collidable.h"
#include "src/game/creatures/CreatureConstants.h"

struct RandomStream;

/// A zombie spawner from a spawner mine: a turret base that releases a zombie of its colour
/// every 90 to 149 updates until bullets or shockwaves wear it down.
class ZombieSpawner : public NPC {
public:
    ZombieSpawner(TwoFloats position, const ThreeFloats& colour, RandomStream& random);

    bool canCollideWith(EntityKind otherKind) const override;
    /// Bullets and shockwaves wear it down, as they do a turret.
    bool collide(std::shared_ptr<Collidable>& other, MatchWorld& world) override;
    float getRadius() const override { return creatures::kSpawnerRadius; }
    std::shared_ptr<Collidable> clone() const override { return std::make_shared<ZombieSpawner>(*this); }
    bool assignFrom(const Collidable& other) override { return assignSameClass(*this, other); }
    const ThreeFloats& getColour() const override { return colour; }
    void update(MatchWorld& world) override;
    void addSprites(SpriteList& sprites) const override;
    bool isDead() const override { return health <= 0.0f; }

    ThreeFloats colour;
    float health = 1.0f;
    int spawnTimer;
};
