#pragma once

#include <memory>

#include "helper/Types.h"

class Bullet;
class Collidable;
class MatchWorld;
class Mine;
class NPC;
class Puddle;
class Tank;

// The points where collected effects act on the match. Each entity calls the hooks in its
// lists in the order they were added; the effects themselves live with the modifiers. Only the
// bullets' hooks keep state of their own; the others are shared by the copies of a saved world.

/// Called by a bullet touching a wall (the border wall included).
class BulletCollisionModifier {
public:
    virtual ~BulletCollisionModifier() = default;
    virtual void onWallHit(Bullet& bullet, MatchWorld& world, std::shared_ptr<Collidable>& wall) = 0;
    /// A copy for a copy of the bullet, in the same state.
    virtual std::shared_ptr<BulletCollisionModifier> clone() const = 0;
};

/// Called by a spent bullet as the world removes it, unless a field spent it silently.
class BulletDeathModifier {
public:
    virtual ~BulletDeathModifier() = default;
    virtual void onDeath(Bullet& bullet, MatchWorld& world) = 0;
    /// A copy for a copy of the bullet, in the same state.
    virtual std::shared_ptr<BulletDeathModifier> clone() const = 0;
};

/// Steers a bullet's heading every update, before it moves.
class BulletDirectionModifier {
public:
    virtual ~BulletDirectionModifier() = default;
    virtual void steer(TwoFloats& heading, Bullet& bullet, MatchWorld& world) = 0;
    /// A copy for a copy of the bullet, in the same state.
    virtual std::shared_ptr<BulletDirectionModifier> clone() const = 0;
};

/// One behaviour of a field; the field forwards contacts to its current behaviour. A behaviour keeps no state
/// that changes: copies of the field share it.
class PuddleCollisionModifier {
public:
    virtual ~PuddleCollisionModifier() = default;
    virtual void onTank(Puddle& field, Tank& tank, MatchWorld& world) = 0;
    virtual void onBullet(Puddle& field, Bullet& bullet, MatchWorld& world) = 0;
    virtual void onZombie(Puddle& field, NPC& zombie, MatchWorld& world) = 0;
    /// The field is drawn in its current behaviour's colour.
    virtual ThreeFloats getColour() = 0;
};

/// Runs whenever a mine explodes, before any field is made.
class MineTrigger {
public:
    virtual ~MineTrigger() = default;
    virtual void trigger(std::shared_ptr<Mine> mine, MatchWorld& world) = 0;
};

/// Runs right after a tank has laid a mine.
class SecondaryModifier {
public:
    virtual ~SecondaryModifier() = default;
    virtual void onSecondary(Tank& tank, MatchWorld& world) = 0;
};

/// Runs for every contact of a tank, after the tank's own reaction.
class TankCollisionModifier {
public:
    virtual ~TankCollisionModifier() = default;
    virtual void onCollision(Tank& tank, MatchWorld& world, std::shared_ptr<Collidable>& other) = 0;
};

// Bullets and fields keep state of their own (a bounce count, a phase), so the world
// stores creators that make a fresh modifier for each new bullet or field.

class BulletCollisionCreatorBase {
public:
    virtual ~BulletCollisionCreatorBase() = default;
    virtual std::shared_ptr<BulletCollisionModifier> create() = 0;
};

class BulletDeathCreatorBase {
public:
    virtual ~BulletDeathCreatorBase() = default;
    virtual std::shared_ptr<BulletDeathModifier> create() = 0;
};

class BulletDirectionCreatorBase {
public:
    virtual ~BulletDirectionCreatorBase() = default;
    virtual std::shared_ptr<BulletDirectionModifier> create() = 0;
};

class PuddleCollisionCreatorBase {
public:
    virtual ~PuddleCollisionCreatorBase() = default;
    /// A behaviour for the field this exploding mine leaves.
    virtual std::shared_ptr<PuddleCollisionModifier> create(std::shared_ptr<Mine> mine) = 0;
};

template <typename T>
class BulletCollisionCreator : public BulletCollisionCreatorBase {
public:
    std::shared_ptr<BulletCollisionModifier> create() override { return std::make_shared<T>(); }
};

template <typename T>
class BulletDeathCreator : public BulletDeathCreatorBase {
public:
    std::shared_ptr<BulletDeathModifier> create() override { return std::make_shared<T>(); }
};

template <typename T>
class BulletDirectionCreator : public BulletDirectionCreatorBase {
public:
    std::shared_ptr<BulletDirectionModifier> create() override { return std::make_shared<T>(); }
};
