/*
 * Answers nearest-creature questions with a grid of square cells over the arena, each cell holding
 * a doubly linked list of creature indices threaded through heads, next and prev, while cells
 * records where each creature is linked. beginRound fixes the list and the grid size, the round's
 * first nearest call builds the grid, moved relinks a creature whose cell changed, and endRound
 * forgets the list. Creatures appended during a round are linked lazily by catchUp, called from
 * both moved and nearest. nearest searches rings of cells outward until no farther ring can beat
 * the best distance, and otherwise falls back to a linear scan with the same tie rule.
 */
#include "src/game/creatures/CreatureIndex.h"

#include <algorithm>
#include <cmath>

#include "src/game/Collidable.h"

namespace {
float distanceSquared(TwoFloats a, TwoFloats b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return dx * dx + dy * dy;
}
} // namespace

// Only the list's address is kept, so the vector must outlive the round. Sizes round up: an
// 800-pixel-wide arena gives ceil(12.5) = 13 columns, and a zero or negative size still gets one.
void CreatureIndex::beginRound(const std::vector<std::shared_ptr<NPC>>& creatures, float arenaWidth,
                               float arenaHeight) {
    list = &creatures;
    built = false;
    columns = std::max(1, static_cast<int>(std::ceil(arenaWidth / kCellSize)));
    rows = std::max(1, static_cast<int>(std::ceil(arenaHeight / kCellSize)));
}

void CreatureIndex::endRound() {
    list = nullptr;
    built = false;
}

int CreatureIndex::cellFor(float x, float y) const {
    // A creature with a NaN or infinite place is never linked; walkList misses it as well, since
    // such a distance never compares below a finite best.
    if (!std::isfinite(x) || !std::isfinite(y)) return -1;
    // Places off the arena go to the nearest edge cell: from inside the grid they are only farther than their cell.
    const int column = static_cast<int>(std::clamp(std::floor(x / kCellSize), 0.0f, static_cast<float>(columns - 1)));
    const int row = static_cast<int>(std::clamp(std::floor(y / kCellSize), 0.0f, static_cast<float>(rows - 1)));
    return row * columns + column;
}

// Wipes every per-creature array and relinks all creatures from scratch through catchUp.
void CreatureIndex::build() {
    heads.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), -1);
    next.clear();
    prev.clear();
    cells.clear();
    built = true;
    catchUp();
}

void CreatureIndex::catchUp() {
    // Entries are only appended, matched to creatures by position in the list, and each new one is
    // linked into its cell as it is added.
    while (cells.size() < list->size()) {
        next.push_back(-1);
        prev.push_back(-1);
        cells.push_back(-1);
        link(cells.size() - 1);
    }
}

// Pushes the creature onto the front of its cell's list; moved unlinks before calling this, and
// catchUp only links fresh entries.
void CreatureIndex::link(size_t index) {
    const NPC& creature = *(*list)[index];
    const int cell = cellFor(creature.x, creature.y);
    cells[index] = cell;
    prev[index] = -1;
    next[index] = -1;
    if (cell < 0) return;
    const int first = heads[static_cast<size_t>(cell)];
    next[index] = first;
    if (first >= 0) prev[static_cast<size_t>(first)] = static_cast<int>(index);
    heads[static_cast<size_t>(cell)] = static_cast<int>(index);
}

void CreatureIndex::unlink(size_t index) {
    const int cell = cells[index];
    if (cell < 0) return;
    if (prev[index] >= 0) {
        next[static_cast<size_t>(prev[index])] = next[index];
    } else {
        // A creature with no predecessor is the cell's head, so the head passes to its successor.
        heads[static_cast<size_t>(cell)] = next[index];
    }
    if (next[index] >= 0) prev[static_cast<size_t>(next[index])] = prev[index];
    cells[index] = -1;
}

void CreatureIndex::moved(size_t index) {
    if (!built) return;
    // Catching up first gives a creature appended this round an entry before its index is checked.
    catchUp();
    if (index >= cells.size()) return;
    const NPC& creature = *(*list)[index];
    // Nothing is relinked while the creature stays inside its cell.
    if (cellFor(creature.x, creature.y) == cells[index]) return;
    unlink(index);
    link(index);
}

int CreatureIndex::walkList(const std::vector<std::shared_ptr<NPC>>& creatures, TwoFloats here, float limit,
                            const std::function<bool(const NPC&)>& accept) {
    // Best starts at limit and the test is strict, so a creature exactly at limit is excluded, and
    // of equal distances the earliest index is kept.
    int found = -1;
    float best = limit;
    for (size_t i = 0; i < creatures.size(); ++i) {
        const NPC& creature = *creatures[i];
        if (!accept(creature)) continue;
        const float d = distanceSquared(here, {creature.x, creature.y});
        if (d < best) {
            found = static_cast<int>(i);
            best = d;
        }
    }
    return found;
}

int CreatureIndex::nearest(const std::vector<std::shared_ptr<NPC>>& creatures, TwoFloats here, float limit,
                           const std::function<bool(const NPC&)>& accept) {
    // Outside a round of the same list the grid knows nothing.
    if (list != &creatures) return walkList(creatures, here, limit, accept);
    const float width = static_cast<float>(columns) * kCellSize;
    const float height = static_cast<float>(rows) * kCellSize;
    // From outside the grid the cells say nothing about distances.
    const bool inside = here.x >= 0.0f && here.x < width && here.y >= 0.0f && here.y < height;
    // The negated test also sends a NaN limit to the linear scan.
    if (!inside || !(limit > 0.0f)) return walkList(creatures, here, limit, accept);
    if (!built) build();
    catchUp();

    const int column = static_cast<int>(here.x / kCellSize);
    const int row = static_cast<int>(here.y / kCellSize);
    // The farthest grid edge in cells from the point's cell, so rings 0 to lastRing cover the
    // whole grid. Example: a 13 by 10 grid with the point in column 2, row 7 gives max(2, 10, 7,
    // 2) = 10.
    const int lastRing = std::max({column, columns - 1 - column, row, rows - 1 - row});
    int found = -1;
    float best = limit;
    auto visit = [&](int c, int r) {
        if (c < 0 || c >= columns || r < 0 || r >= rows) return;
        for (int i = heads[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)]; i >= 0;
             i = next[static_cast<size_t>(i)]) {
            const NPC& creature = *(*list)[static_cast<size_t>(i)];
            if (!accept(creature)) continue;
            const float d = distanceSquared(here, {creature.x, creature.y});
            // Cells are visited in ring order, not list order, so an equal distance must prefer
            // the smaller index to match walkList; requiring found >= 0 keeps a tie with limit
            // itself excluded.
            if (d < best || (d == best && found >= 0 && i < found)) {
                found = i;
                best = d;
            }
        }
    };
    // Rings of cells around the point's own: a cell of ring k lies at least k - 1 whole cells away.
    for (int ring = 0; ring <= lastRing; ++ring) {
        // A pixel of slack covers rounding in the cell of a place on a cell's edge.
        const float beyond = static_cast<float>(ring - 1) * kCellSize - 1.0f;
        // Rings 0 and 1 are always visited, their beyond being negative. Example: at ring 3 beyond
        // is 127, so once best is at most 16129 the search stops.
        if (beyond > 0.0f && !(beyond * beyond < best)) break;
        if (ring == 0) {
            visit(column, row);
            continue;
        }
        // Top and bottom rows of the ring include its corners; the side loop below starts one row
        // in, so no cell is visited twice.
        for (int c = column - ring; c <= column + ring; ++c) {
            visit(c, row - ring);
            visit(c, row + ring);
        }
        for (int r = row - ring + 1; r <= row + ring - 1; ++r) {
            visit(column - ring, r);
            visit(column + ring, r);
        }
    }
    return found;
}
