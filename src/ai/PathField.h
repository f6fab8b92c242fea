#pragma once

#include <cstdint>
#include <vector>

#include "helper/Types.h"

class MatchWorld;

/// Shortest ways to one goal across the arena on a coarse grid, round walls, solid creatures, the
/// intact MAD button and armed mines: the computer players' map for getting round things.
class PathField {
public:
    static constexpr float kCell = 24.0f;

    /// Rebuilds the distances to goal for a tank of that radius; with `avoidPickups` the ways keep
    /// off the uncollected pickups too, without `avoidMines` they cross armed mines.
    void build(const MatchWorld& state, TwoFloats goal, float tankRadius, bool avoidPickups = false,
               bool avoidMines = true);
    /// A point a few cells along the shortest way from p towards the goal; the goal when p is next to
    /// it or has no way there.
    TwoFloats waypoint(TwoFloats p) const;
    /// The goal the distances were built for.
    TwoFloats getGoal() const { return goal; }
    bool isBuilt() const { return columns > 0; }

private:
    int cellOf(TwoFloats p) const;
    /// The cell in that column and row (both inside the grid).
    int cellAt(int column, int row) const { return row * columns + column; }
    TwoFloats centreOf(int cell) const;
    void block(TwoFloats centre, float radius);

    static constexpr uint16_t kUnreached = 0xFFFF;
    TwoFloats origin{0.0f, 0.0f};
    TwoFloats goal{0.0f, 0.0f};
    int columns = 0;
    int rows = 0;
    std::vector<uint8_t> blocked;
    std::vector<uint16_t> distance;
    std::vector<int> queue;
};
