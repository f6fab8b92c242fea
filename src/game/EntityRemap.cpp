/*
 * Maps the address of each original collidable to its shared copy in an open-addressed table with
 * linear probing. Keys and copies are parallel vectors whose size is a power of two, so `mask`
 * wraps each probe. `reset` sizes the table for an expected count, `add` grows it before it passes
 * half full, and `copyOf` looks an address up.
 */
#include "src/game/EntityRemap.h"

void EntityRemap::reset(size_t expected) {
    size_t size = 64;
    while (size < expected * 2) size *= 2;
    keys.assign(size, nullptr);
    copies.clear();
    copies.resize(size);
    mask = size - 1;
    count = 0;
}

size_t EntityRemap::slotOf(const Collidable* original) const {
    // Entities are at least 16-byte aligned: the low bits say nothing.
    size_t slot = static_cast<size_t>((reinterpret_cast<uintptr_t>(original) >> 4) * 0x9E3779B97F4A7C15ull) & mask;
    while (keys[slot] && keys[slot] != original) slot = (slot + 1) & mask;
    return slot;
}

void EntityRemap::add(const Collidable* original, const std::shared_ptr<Collidable>& copy) {
    if (!original) return;
    // A table filled beyond half grows, taking what it holds along.
    if (copies.size() < 2 * (count + 1)) {
        std::vector<const Collidable*> oldKeys;
        std::vector<std::shared_ptr<Collidable>> oldCopies;
        oldKeys.swap(keys);
        oldCopies.swap(copies);
        const size_t held = count;
        reset(held * 2 + 2);
        for (size_t i = 0; i < oldKeys.size(); ++i) {
            if (!oldKeys[i]) continue;
            const size_t slot = slotOf(oldKeys[i]);
            keys[slot] = oldKeys[i];
            copies[slot] = std::move(oldCopies[i]);
        }
        // `reset` zeroed the count, so the entries moved over are counted back.
        count = held;
    }
    const size_t slot = slotOf(original);
    // Adding an original again replaces its copy without counting it twice.
    if (!keys[slot]) ++count;
    keys[slot] = original;
    copies[slot] = copy;
}

const std::shared_ptr<Collidable>& EntityRemap::copyOf(const Collidable* original) const {
    static const std::shared_ptr<Collidable> none;
    // Before any `reset` there are no slots to probe.
    if (!original || keys.empty()) return none;
    const size_t slot = slotOf(original);
    return keys[slot] ? copies[slot] : none;
}
