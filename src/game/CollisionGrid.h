#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "src/game/EntityKind.h"

class Collidable;

/// The broad phase of the collision pass: a uniform grid over the arena holding every entry
/// of the pass by its centre and its kind. It keeps a copy of each entry's place and radius,
/// which the pass refreshes after anything that may have moved an entry, and answers, for one
/// entity, which later entries of the kinds it accepts touch it now, in list order. Entries of a
/// kind the asker does not accept are never looked at, so a pile of hundreds of zombies costs
/// nothing when zombies ask about their neighbours.
class CollisionGrid {
public:
    /// Side of a cell in arena pixels: a shockwave at full size spans about two.
    static constexpr float kCellSize = 64.0f;
    /// Entries up to this radius (bullets, mines, creatures) share one layer of cells and the
    /// wider ones another, so a search near small entries is not widened by a big shockwave.
    static constexpr float kSmallRadius = 16.0f;
    /// Kinds are told apart by slot; kinds from this number on (tests' own) share the last slot.
    static constexpr int kSlots = 16;
    /// A set of slots, one bit each.
    using SlotMask = std::uint16_t;

    /// Empties the grid for an arena of that size; keeps its storage.
    void reset(float arenaWidth, float arenaHeight);
    /// Adds the next entry (its index is the number added so far); a null entry takes no part.
    void add(const Collidable* entity);
    /// Reads the entry's place and radius again and moves it to its new cell.
    void refresh(size_t index, const Collidable* entity);
    size_t size() const { return placeX.size(); }

    /// The slots of the kinds in the grid that the entity accepts now (by asking it about each).
    SlotMask acceptedSlots(const Collidable& entity) const;

    /// Entries after `after` in the accepted slots that touch a circle at (x, y) of radius r, by
    /// the pass's own test with the recorded places, in ascending order. When the grid cannot
    /// bound the search (places or radii that are not finite) every later entry is returned instead.
    const std::vector<int>& touching(float x, float y, float r, size_t after, bool fastMode, SlotMask accepted);

    /// Whether the recorded place and radius still equal the entity's (for the checking mode).
    bool matches(size_t index, const Collidable* entity) const;

private:
    /// The slot of a kind: the arena's kinds each have their own.
    static int slotOf(EntityKind kind) { return kind.index() < kSlots - 1 ? kind.index() : kSlots - 1; }
    int cellFor(float x, float y) const;
    void link(int index, int layerCell);
    void unlink(int index);
    /// Adds the entries of one layer after `after` in the accepted slots that touch the circle,
    /// searching the cells within `reach` of its centre.
    void search(float x, float y, float r, size_t after, bool fastMode, int layer, float reach, SlotMask accepted);

    int columns = 1;
    int rows = 1;
    /// First entry of each bucket (a cell of a layer, for one slot), -1 when empty; bucket
    /// (layer * columns * rows + cell) * kSlots + slot.
    std::vector<int> heads;
    /// Which of each layer cell's buckets hold entries.
    std::vector<SlotMask> occupied;
    std::vector<int> next;       ///< the entry after this one in its bucket
    std::vector<int> prev;       ///< the entry before this one in its bucket
    std::vector<int> layerCells; ///< each entry's layer cell; -1 when in none
    std::vector<std::uint8_t> slots;
    std::vector<float> placeX;
    std::vector<float> placeY;
    std::vector<float> radii;
    float largestRadius[2] = {0.0f, 0.0f};    ///< per layer (0 small, 1 wide)
    float largestMagnitude[2] = {0.0f, 0.0f}; ///< largest |radius| per layer, which bounds the fast-mode test
    SlotMask layerSlots[2] = {0, 0};          ///< slots ever seen per layer in this pass
    bool unbounded = false;                   ///< some radius is not finite
    /// The distinct kinds seen in this pass, and which have been seen, by kind number.
    std::vector<EntityKind> kinds;
    std::vector<bool> kindSeen;
    std::vector<int> found;
};
