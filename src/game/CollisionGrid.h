#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class Collidable;

/// The broad phase of the collision pass: a uniform grid over the arena holding every entry
/// of the pass by its centre. It keeps a copy of each entry's place and radius, which the
/// pass refreshes after anything that may have moved an entry, and answers, for one entity,
/// which later entries touch it now, in list order.
class CollisionGrid {
public:
    /// Side of a cell in arena pixels: a shockwave at full size spans about two.
    static constexpr float kCellSize = 64.0f;
    /// Entries up to this radius (bullets, mines, creatures) share one layer of cells and the
    /// wider ones another, so a search near small entries is not widened by a big shockwave.
    static constexpr float kSmallRadius = 16.0f;

    /// Empties the grid for an arena of that size; keeps its storage.
    void reset(float arenaWidth, float arenaHeight);
    /// Adds the next entry (its index is the number added so far); a null entry takes no part.
    void add(const Collidable* entity);
    /// Reads the entry's place and radius again and moves it to its new cell.
    void refresh(size_t index, const Collidable* entity);
    size_t size() const { return placeX.size(); }

    /// Entries after `after` that touch a circle at (x, y) of radius r, by the pass's own test
    /// with the recorded places, in ascending order. When the grid cannot bound the search
    /// (places or radii that are not finite) every later entry is returned instead.
    const std::vector<int>& touching(float x, float y, float r, size_t after, bool fastMode);

    /// Whether the recorded place and radius still equal the entity's (for the checking mode).
    bool matches(size_t index, const Collidable* entity) const;

private:
    int cellFor(float x, float y) const;
    void link(int index, int cell);
    void unlink(int index);
    /// Adds the entries of one layer after `after` that touch the circle, searching the cells
    /// within `reach` of its centre.
    void search(float x, float y, float r, size_t after, bool fastMode, int layer, float reach);

    int columns = 1;
    int rows = 1;
    std::vector<int> heads; ///< first entry of each cell, -1 when empty; the wide layer's cells follow the small one's
    std::vector<int> next;  ///< the entry after this one in its cell
    std::vector<int> prev;  ///< the entry before this one in its cell
    std::vector<int> cells; ///< each entry's cell; -1 when in none
    std::vector<float> placeX;
    std::vector<float> placeY;
    std::vector<float> radii;
    float largestRadius[2] = {0.0f, 0.0f};    ///< per layer (0 small, 1 wide)
    float largestMagnitude[2] = {0.0f, 0.0f}; ///< largest |radius| per layer, which bounds the fast-mode test
    bool unbounded = false;                   ///< some radius is not finite
    std::vector<int> found;
};
