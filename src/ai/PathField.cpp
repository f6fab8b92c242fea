/*
 * Lays a coarse grid over the arena, marks the cells that obstacles cover, then floods outward
 * from the goal breadth-first so that every open cell holds its step count to the goal. waypoint
 * then walks downhill through those counts. Each build call clears and refills blocked, distance
 * and the queue, so build must run before waypoint. Diagonal steps count the same as straight
 * ones.
 */
#include "src/ai/PathField.h"

#include <algorithm>
#include <cmath>

#include "src/game/MatchWorld.h"
#include "src/game/MADButton.h"
#include "src/game/Mine.h"
#include "src/game/Wall.h"
#include "src/game/pickups/Pickup.h"

namespace {
/// Neighbours in the order they are tried: the four straight ones first.
constexpr int kSteps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
/// How many cells ahead the waypoint lies: far enough to round a corner smoothly.
constexpr int kLookAhead = 3;
} // namespace

// Points outside the grid are clamped to its edge cells: with kCell 24 and origin x 0, x = 50
// falls in column 2 and x = -10 in column 0.
int PathField::cellOf(TwoFloats p) const {
    const int c = std::clamp(static_cast<int>((p.x - origin.x) / kCell), 0, columns - 1);
    const int r = std::clamp(static_cast<int>((p.y - origin.y) / kCell), 0, rows - 1);
    return cellAt(c, r);
}

// Inverse of cellAt: with 40 columns, cell 85 is column 5, row 2, whose centre lies 132 and 60
// past the origin.
TwoFloats PathField::centreOf(int cell) const {
    const int column = cell % columns;
    const int row = cell / columns;
    return {origin.x + (static_cast<float>(column) + 0.5f) * kCell,
            origin.y + (static_cast<float>(row) + 0.5f) * kCell};
}

// A cell is blocked only if its centre lies strictly inside the circle, so a cell the circle
// merely grazes stays open. The candidate box is clamped to the grid.
void PathField::block(TwoFloats centre, float radius) {
    const int c0 = std::max(0, static_cast<int>((centre.x - radius - origin.x) / kCell));
    const int c1 = std::min(columns - 1, static_cast<int>((centre.x + radius - origin.x) / kCell));
    const int r0 = std::max(0, static_cast<int>((centre.y - radius - origin.y) / kCell));
    const int r1 = std::min(rows - 1, static_cast<int>((centre.y + radius - origin.y) / kCell));
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const TwoFloats m = centreOf(cellAt(c, r));
            const float dx = m.x - centre.x;
            const float dy = m.y - centre.y;
            if (dx * dx + dy * dy < radius * radius) blocked[static_cast<size_t>(cellAt(c, r))] = 1;
        }
    }
}

void PathField::build(const MatchWorld& state, TwoFloats target, float tankRadius, bool avoidPickups, bool avoidMines) {
    goal = target;
    origin = state.getTopLeft();
    const TwoFloats end = state.getBottomRight();
    // Whole cells only, and at least one: a strip narrower than kCell at the right or bottom edge
    // falls into the last cell through cellOf's clamp.
    columns = std::max(1, static_cast<int>((end.x - origin.x) / kCell));
    rows = std::max(1, static_cast<int>((end.y - origin.y) / kCell));
    const size_t count = static_cast<size_t>(columns) * static_cast<size_t>(rows);
    blocked.assign(count, 0);
    distance.assign(count, kUnreached);

    // A little less than full clearance, so the gaps a tank can squeeze through stay open.
    const float clearance = tankRadius - 4.0f;
    for (const auto& wall : state.walls) block(wall->getPosition(), game::kWallRadius + clearance);
    for (const auto& creature : state.creatures) {
        if (creature->kind == EntityKind::Turret || creature->kind == EntityKind::ZombieSpawner) {
            block(creature->getPosition(), creature->getRadius() + clearance);
        }
    }
    if (state.madButton && state.madButton->hits < MADButton::kHitsToBreak) {
        block(state.madButton->getPosition(), state.madButton->getRadius() + clearance);
    }
    for (const auto& mine : state.mines) {
        if (avoidMines && !mine->camouflaged && mine->armingTimer == 0) {
            block(mine->getPosition(), mine->radius + tankRadius);
        }
    }
    if (avoidPickups) {
        for (const auto& pickup : state.pickups) {
            if (!pickup->collected) block(pickup->getPosition(), Pickup::kRadius + tankRadius);
        }
    }

    const int start = cellOf(goal);
    // The goal cell is unblocked even when an obstacle covers it, so the flood always has a start.
    blocked[static_cast<size_t>(start)] = 0;
    distance[static_cast<size_t>(start)] = 0;
    queue.clear();
    queue.push_back(start);
    // The queue is read by index rather than popped. A cell is pushed only when first reached, so
    // it holds each cell at most once, and breadth-first order makes that first count the least.
    for (size_t head = 0; head < queue.size(); ++head) {
        const int cell = queue[head];
        const int c = cell % columns;
        const int r = cell / columns;
        const uint16_t next = static_cast<uint16_t>(distance[static_cast<size_t>(cell)] + 1);
        for (const auto& step : kSteps) {
            const int nc = c + step[0];
            const int nr = r + step[1];
            if (nc < 0 || nr < 0 || nc >= columns || nr >= rows) continue;
            const size_t n = static_cast<size_t>(cellAt(nc, nr));
            if (blocked[n] || distance[n] != kUnreached) continue;
            // No cutting corners past a blocked cell.
            if (step[0] != 0 && step[1] != 0 &&
                (blocked[static_cast<size_t>(cellAt(nc, r))] || blocked[static_cast<size_t>(cellAt(c, nr))])) {
                continue;
            }
            distance[n] = next;
            queue.push_back(static_cast<int>(n));
        }
    }
}

TwoFloats PathField::waypoint(TwoFloats p) const {
    if (columns == 0) return goal;
    int cell = cellOf(p);
    // From a blocked or unreached cell (hard against a wall), start at the best neighbour.
    for (int step = 0; step < kLookAhead; ++step) {
        const int c = cell % columns;
        const int r = cell / columns;
        // A step goes only to a strictly lower count; ties keep the first neighbour in kSteps
        // order, so straight moves win.
        int best = cell;
        uint16_t bestDistance = distance[static_cast<size_t>(cell)];
        for (const auto& s : kSteps) {
            const int nc = c + s[0];
            const int nr = r + s[1];
            if (nc < 0 || nr < 0 || nc >= columns || nr >= rows) continue;
            const int n = cellAt(nc, nr);
            if (distance[static_cast<size_t>(n)] < bestDistance) {
                bestDistance = distance[static_cast<size_t>(n)];
                best = n;
            }
        }
        // No lower neighbour: the cell is the goal or lies where the flood never reached.
        if (best == cell) break;
        cell = best;
        if (bestDistance == 0) return goal;
    }
    // From count 5, three steps reach count 2 and that cell's centre is returned; an unreached
    // start yields the goal.
    return distance[static_cast<size_t>(cell)] == kUnreached ? goal : centreOf(cell);
}
