#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "helper/Types.h"
#include "src/game/EntityKind.h"

class Drawer;
class EntityRemap;
class MatchWorld;
class SpriteList;

/// Everything that occupies space in the arena: a circle with a kind name. Contacts are
/// decided by circle overlap; what happens is decided by each side comparing the other's kind.
/// Entities live in shared pointers (a saved world finds an entity's own pointer from its address).
class Collidable : public std::enable_shared_from_this<Collidable> {
public:
    Collidable(EntityKind entityKind, TwoFloats position) : kind(entityKind), x(position.x), y(position.y) {
        ++created;
    }
    Collidable(const Collidable& other)
        : std::enable_shared_from_this<Collidable>(other), kind(other.kind), x(other.x), y(other.y) {}
    /// Takes the place; the kind is the class's own and stays.
    Collidable& operator=(const Collidable& other) {
        if (this == &other) return *this;
        x = other.x;
        y = other.y;
        return *this;
    }
    virtual ~Collidable() = default;

    /// Whether this entity takes part in a contact with an entity of that kind.
    virtual bool canCollideWith(EntityKind otherKind) const {
        (void)otherKind;
        return false;
    }
    /// This entity's reaction to touching other; true asks the world for a collision flash.
    virtual bool collide(std::shared_ptr<Collidable>& other, MatchWorld& world) {
        (void)other, (void)world;
        return false;
    }
    TwoFloats getPosition() const { return {x, y}; }
    /// Collision radius in pixels.
    virtual float getRadius() const = 0;
    virtual const ThreeFloats& getColour() const = 0;
    /// While true, other entities do not react to this one.
    virtual bool isIntangible() const { return false; }
    /// A copy of this entity that shares nothing that changes with it (a saved world holds copies).
    virtual std::shared_ptr<Collidable> clone() const = 0;
    /// Becomes a copy of `other`, as `clone` would make it, when both are of one class and kind; false,
    /// changing nothing, otherwise. Lets a saved world be restored into the entities already there.
    virtual bool assignFrom(const Collidable& other) {
        (void)other;
        return false;
    }
    /// Points the references this copy holds to other entities at their copies.
    virtual void relink(const EntityRemap& copies) { (void)copies; }

    /// Places the entity from outside its own movement (a barrier pushing it out, say).
    void setPosition(TwoFloats position) {
        x = position.x;
        y = position.y;
        placedFromOutside();
    }

    /// Counts entities placed from outside their own movement and reaction (setPosition, a
    /// tank taken off the arena): the collision pass reads every entry again when it changes,
    /// unless the one placed last was one it reads again anyway. Per thread, as a world's pass runs on one.
    static inline thread_local unsigned long repositions = 0;
    /// The entity placed last (compared, never followed).
    static inline thread_local const Collidable* lastPlaced = nullptr;
    /// Counts entities made: the benchmarks set the update's allocations beside it.
    static inline unsigned long created = 0;

    const EntityKind kind;
    float x;
    float y;

protected:
    /// Tells the collision pass this entity was placed from outside.
    void placedFromOutside() {
        ++repositions;
        lastPlaced = this;
    }

private:
    friend class EntityRemap;
    /// While a world is copied: this entity's copy, for the copy of that generation only.
    mutable Collidable* copyTarget = nullptr;
    mutable unsigned copyGeneration = 0;
};

/// `into = from` when `from` is exactly of into's class and kind: the usual `assignFrom`.
template <typename T>
bool assignSameClass(T& into, const Collidable& from) {
    if (typeid(from) != typeid(into) || from.kind != into.kind) return false;
    into = static_cast<const T&>(from);
    return true;
}

/// An entry of the collision list: a weak reference that also keeps the entity's address, so that a world
/// being copied finds an entry's entity without taking a reference to it. The address means something only
/// while the reference has not expired.
class CollidableEntry {
public:
    CollidableEntry() = default;
    template <typename T>
    CollidableEntry(const std::shared_ptr<T>& entity) : weak(entity), address(entity.get()) {}
    CollidableEntry(std::weak_ptr<Collidable> entity, Collidable* at) : weak(std::move(entity)), address(at) {}

    std::shared_ptr<Collidable> lock() const { return weak.lock(); }
    bool expired() const { return weak.expired(); }
    /// The entity, or null once it is gone.
    Collidable* get() const { return weak.expired() ? nullptr : address; }

private:
    std::weak_ptr<Collidable> weak;
    Collidable* address = nullptr;
};

/// A computer-controlled creature: updated and removed by the world, and drawn by the play state, through
/// this interface.
class NPC : public Collidable {
public:
    using Collidable::Collidable;
    virtual void update(MatchWorld& world) = 0;
    /// Adds the creature's pictures to the frame's sprites, the lowest first.
    virtual void addSprites(SpriteList& sprites) const = 0;
    virtual bool isDead() const = 0;
};
