#pragma once

#include <memory>
#include <string>

#include "helper/Types.h"
#include "src/game/EntityKind.h"

class Drawer;
class GamePlayState;

/// Everything that occupies space in the arena: a circle with a kind name. Contacts are
/// decided by circle overlap; what happens is decided by each side comparing the other's kind.
class Collidable {
public:
    Collidable(EntityKind entityKind, TwoFloats position) : kind(entityKind), x(position.x), y(position.y) {
        ++created;
    }
    virtual ~Collidable() = default;

    /// Whether this entity takes part in a contact with an entity of that kind.
    virtual bool canCollideWith(EntityKind otherKind) const {
        (void)otherKind;
        return false;
    }
    /// This entity's reaction to touching other; true asks the play state for a collision flash.
    virtual bool collide(std::shared_ptr<Collidable>& other, GamePlayState& state) {
        (void)other, (void)state;
        return false;
    }
    TwoFloats getPosition() const { return {x, y}; }
    /// Collision radius in pixels.
    virtual float getRadius() const = 0;
    virtual const ThreeFloats& getColour() const = 0;
    /// While true, other entities do not react to this one.
    virtual bool isIntangible() const { return false; }

    /// Places the entity from outside its own movement (a barrier pushing it out, say).
    void setPosition(TwoFloats position) {
        x = position.x;
        y = position.y;
        ++repositions;
    }

    /// Counts entities placed from outside their own movement and reaction (setPosition, a
    /// tank taken off the arena): the collision pass reads every entry again when it changes.
    static inline unsigned long repositions = 0;
    /// Counts entities made: the benchmarks set the update's allocations beside it.
    static inline unsigned long created = 0;

    const EntityKind kind;
    float x;
    float y;
};

/// A computer-controlled creature: updated, drawn and removed by the play state through this interface.
class NPC : public Collidable {
public:
    using Collidable::Collidable;
    virtual void update(GamePlayState& state) = 0;
    virtual void draw(Drawer& drawer, float interpolation) = 0;
    virtual bool isDead() const = 0;
};
