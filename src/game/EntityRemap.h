#pragma once

#include <memory>

#include "src/game/Collidable.h"

/// While a world is copied: the copy of each entity, noted on the original itself, so that the references
/// between entities (the collision list, a bee's target) lead to the copies. Each copy of a world is a new
/// generation, and notes of earlier ones count as none; a world is copied on one thread at a time.
class EntityRemap {
public:
    /// Starts a new generation: every earlier note is forgotten.
    void begin() { ++generation; }
    /// Notes `copy` as the copy of `original` for this generation.
    void add(const Collidable& original, Collidable& copy) const {
        original.copyTarget = &copy;
        original.copyGeneration = generation;
    }
    /// The copy of that entity; null for none (an entity no list of the world held).
    Collidable* copyOf(const Collidable* original) const {
        return original && original->copyGeneration == generation ? original->copyTarget : nullptr;
    }

    /// The same reference, to the copy.
    template <typename T>
    std::weak_ptr<T> follow(const std::weak_ptr<T>& reference) const {
        const std::shared_ptr<T> locked = reference.lock();
        Collidable* copy = locked ? copyOf(locked.get()) : nullptr;
        if (!copy) return {};
        return std::static_pointer_cast<T>(copy->shared_from_this());
    }

private:
    unsigned generation = 0;
};
