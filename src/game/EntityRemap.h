#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "src/game/Collidable.h"

/// While a world is copied: the copy of each entity, found by the original's address, so that the
/// references between entities (the collision list, a bee's target) lead to the copies.
class EntityRemap {
public:
    /// Empties the table for about `expected` entities; keeps its storage.
    void reset(size_t expected);
    void add(const Collidable* original, const std::shared_ptr<Collidable>& copy);
    /// The copy of that entity; empty for none (an entity no list of the world held).
    const std::shared_ptr<Collidable>& copyOf(const Collidable* original) const;

    /// The same reference, to the copy.
    template <typename T>
    std::weak_ptr<T> follow(const std::weak_ptr<T>& reference) const {
        const std::shared_ptr<T> locked = reference.lock();
        if (!locked) return {};
        return std::static_pointer_cast<T>(copyOf(locked.get()));
    }

private:
    size_t slotOf(const Collidable* original) const;

    /// Open addressing with linear probing; the table is at least twice as large as what it holds.
    std::vector<const Collidable*> keys;
    std::vector<std::shared_ptr<Collidable>> copies;
    size_t mask = 0;
    size_t count = 0;
};
