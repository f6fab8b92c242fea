/*
 * Serves as the collision pass's broad phase. Each entry's recorded centre, radius and kind slot
 * are kept in parallel arrays indexed by the order of add. Entries are threaded through doubly
 * linked lists, one list per bucket, where a bucket is a cell of one of two radius layers for one
 * kind slot; a per-cell bitmask marks which buckets are non-empty. Each pass calls reset first,
 * then add for every entry, and refresh whenever an entry may have moved. After that, touching
 * scans only the cells and accepted slots that could reach the asker, and returns the later
 * indices that pass the same contact test, sorted.
 */
#include "src/game/CollisionGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "src/game/Collidable.h"

namespace {

/// The pass's contact test (see MatchWorld::visitPair), on recorded values.
bool touches(float ax, float ay, float ra, float bx, float by, float rb, bool fastMode) {
    const float dx = bx - ax;
    const float dy = by - ay;
    const float d2 = dx * dx + dy * dy;
    // Fast mode compares ra²+rb² with d², not (ra+rb)². For example, with ra=rb=3 and d=5, the
    // fast test gives 18>25, so no contact, while the exact test gives 6>5, so the circles touch.
    return fastMode ? ra * ra + rb * rb > d2 : ra + rb > std::sqrt(d2);
}

} // namespace

void CollisionGrid::reset(float arenaWidth, float arenaHeight) {
    // There is at least one column and one row even for an arena of zero width or height. For
    // example, a width of 130 gives ceil(130/64)=3 columns.
    const int newColumns = std::max(1, static_cast<int>(std::ceil(arenaWidth / kCellSize)));
    const int newRows = std::max(1, static_cast<int>(std::ceil(arenaHeight / kCellSize)));
    // There are two layers, small and wide radii, each with columns*rows cells.
    const size_t layerCellCount = 2 * static_cast<size_t>(newColumns) * static_cast<size_t>(newRows);
    if (newColumns != columns || newRows != rows || occupied.size() != layerCellCount) {
        columns = newColumns;
        rows = newRows;
        occupied.assign(layerCellCount, 0);
        heads.assign(layerCellCount * kSlots, -1);
    } else {
        // Only the buckets the last pass filled need emptying: a quiet arena fills a few dozen.
        for (size_t cell = 0; cell < occupied.size(); ++cell) {
            // Walks the set bits: left & (left-1) drops the lowest bit and countr_zero names its
            // slot. For example, 0b1010 empties slot 1, then slot 3.
            for (SlotMask left = occupied[cell]; left != 0; left &= static_cast<SlotMask>(left - 1)) {
                heads[cell * kSlots + static_cast<size_t>(std::countr_zero(left))] = -1;
            }
            occupied[cell] = 0;
        }
    }
    // The per-entry arrays restart empty because an entry's index is its position among this
    // pass's adds.
    next.clear();
    prev.clear();
    layerCells.clear();
    slots.clear();
    placeX.clear();
    placeY.clear();
    radii.clear();
    for (int layer = 0; layer < 2; ++layer) {
        largestRadius[layer] = 0.0f;
        largestMagnitude[layer] = 0.0f;
        layerSlots[layer] = 0;
    }
    unbounded = false;
    // Only the kinds recorded last pass are cleared, so kindSeen keeps its size across passes.
    for (EntityKind kind : kinds) kindSeen[kind.index()] = false;
    kinds.clear();
}

int CollisionGrid::cellFor(float x, float y) const {
    // An entry with no finite place touches nothing the grid is asked about: it stays out.
    if (!std::isfinite(x) || !std::isfinite(y)) return -1;
    // Places off the arena go to the nearest edge cell; searches are clamped the same way. Below zero
    // is the first cell and truncation is the floor above it (no call to floor on the hot path).
    auto index = [](float at, int count) {
        const float f = at * (1.0f / kCellSize);
        // Negative places map to 0. For example, with 3 columns, x=200 gives f=3.125, which is
        // clamped to 2.
        if (!(f > 0.0f)) return 0;
        return f >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(f);
    };
    // This is a row-major index within one layer; refresh adds the layer offset.
    return index(y, rows) * columns + index(x, columns);
}

void CollisionGrid::link(int index, int layerCell) {
    const auto i = static_cast<size_t>(index);
    layerCells[i] = layerCell;
    prev[i] = -1;
    next[i] = -1;
    // A negative layer cell leaves the entry in no list, with both neighbours set to -1.
    if (layerCell < 0) return;
    const size_t bucket = static_cast<size_t>(layerCell) * kSlots + slots[i];
    const int first = heads[bucket];
    next[i] = first;
    if (first >= 0) prev[static_cast<size_t>(first)] = index;
    heads[bucket] = index;
    occupied[static_cast<size_t>(layerCell)] |= static_cast<SlotMask>(1u << slots[i]);
}

void CollisionGrid::unlink(int index) {
    const auto i = static_cast<size_t>(index);
    const int layerCell = layerCells[i];
    if (layerCell < 0) return;
    const size_t bucket = static_cast<size_t>(layerCell) * kSlots + slots[i];
    if (prev[i] >= 0) {
        next[static_cast<size_t>(prev[i])] = next[i];
    } else {
        heads[bucket] = next[i];
        // The occupied bit is cleared only when the removed entry was the head and had no
        // successor, that is, when its bucket is now empty.
        if (next[i] < 0) occupied[static_cast<size_t>(layerCell)] &= static_cast<SlotMask>(~(1u << slots[i]));
    }
    if (next[i] >= 0) prev[static_cast<size_t>(next[i])] = prev[i];
    layerCells[i] = -1;
}

void CollisionGrid::add(const Collidable* entity) {
    next.push_back(-1);
    prev.push_back(-1);
    layerCells.push_back(-1);
    // A null entry still takes an index so indices line up with the pass's list; refresh never
    // links it, so its slot is never read.
    slots.push_back(entity ? static_cast<std::uint8_t>(slotOf(entity->kind)) : 0);
    placeX.push_back(0.0f);
    placeY.push_back(0.0f);
    radii.push_back(0.0f);
    if (entity) {
        const size_t number = entity->kind.index();
        // Grows on demand for interned kinds whose tags lie beyond the arena's.
        if (kindSeen.size() <= number) kindSeen.resize(number + 1, false);
        if (!kindSeen[number]) {
            kindSeen[number] = true;
            kinds.push_back(entity->kind);
        }
    }
    refresh(placeX.size() - 1, entity);
}

void CollisionGrid::refresh(size_t index, const Collidable* entity) {
    const int i = static_cast<int>(index);
    if (entity == nullptr) {
        unlink(i);
        return;
    }
    placeX[index] = entity->x;
    placeY[index] = entity->y;
    const float r = entity->getRadius();
    radii[index] = r;
    // The layer is chosen by |r|. largestRadius keeps the signed maximum for the exact reach, and
    // largestMagnitude bounds the squared fast test.
    const int layer = std::fabs(r) <= kSmallRadius ? 0 : 1;
    if (!std::isfinite(r)) {
        // A non-finite radius makes touching return every later entry, because no cell range can
        // bound it.
        unbounded = true;
    } else {
        largestRadius[layer] = std::max(largestRadius[layer], r);
        largestMagnitude[layer] = std::max(largestMagnitude[layer], std::fabs(r));
    }
    // Bits are only ever added during a pass, so a stale bit costs at most a scan of empty
    // buckets.
    layerSlots[layer] |= static_cast<SlotMask>(1u << slots[index]);
    const int cell = cellFor(entity->x, entity->y);
    // For example, cell 5 of a 3×2 grid on layer 1 becomes layer cell 11.
    const int layerCell = cell < 0 ? cell : cell + layer * columns * rows;
    // Most reactions leave an entry in its cell: the order within a bucket does not matter.
    if (layerCell == layerCells[index]) return;
    unlink(i);
    link(i, layerCell);
}

CollisionGrid::SlotMask CollisionGrid::acceptedSlots(const Collidable& entity) const {
    SlotMask accepted = 0;
    for (EntityKind kind : kinds) {
        // The cost grows with the number of distinct kinds, not entries. Kinds sharing the last
        // slot are accepted together, so entries of those kinds are all searched.
        if (entity.canCollideWith(kind)) accepted |= static_cast<SlotMask>(1u << slotOf(kind));
    }
    return accepted;
}

bool CollisionGrid::matches(size_t index, const Collidable* entity) const {
    // A null entity matches only an entry that is linked into no cell.
    if (entity == nullptr) return layerCells[index] < 0;
    // Compared bit for bit as the pass would read them (a NaN never equals itself).
    auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    return same(placeX[index], entity->x) && same(placeY[index], entity->y) && same(radii[index], entity->getRadius());
}

const std::vector<int>& CollisionGrid::touching(float x, float y, float r, size_t after, bool fastMode,
                                                SlotMask accepted) {
    found.clear();
    // How far a touching centre can be: r + rb, or sqrt(r² + rb²) in fast mode, for each
    // layer's largest rb recorded.
    float reach[2];
    for (int layer = 0; layer < 2; ++layer) {
        const float magnitude = largestMagnitude[layer];
        // For example, r=4 with a largest small radius of 6 gives a reach of 10 in exact mode, or
        // sqrt(16+36)≈7.2 in fast mode.
        reach[layer] = fastMode ? std::sqrt(r * r + magnitude * magnitude) : r + largestRadius[layer];
    }
    if (unbounded || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(reach[0]) || !std::isfinite(reach[1])) {
        // This fallback is the same one described in the header: all later entries are returned.
        for (size_t j = after + 1; j < placeX.size(); ++j) found.push_back(static_cast<int>(j));
        return found;
    }
    for (int layer = 0; layer < 2; ++layer) {
        const auto wanted = static_cast<SlotMask>(accepted & layerSlots[layer]);
        // A layer is skipped entirely when the asker accepts none of the slots seen in it.
        if (wanted != 0) search(x, y, r, after, fastMode, layer, reach[layer], wanted);
    }
    // Each layer appends its matches separately, so sorting restores list order.
    std::sort(found.begin(), found.end());
    return found;
}

void CollisionGrid::search(float x, float y, float r, size_t after, bool fastMode, int layer, float reach,
                           SlotMask accepted) {
    // Only the exact mode can give a negative reach, when r plus the largest radius is below zero;
    // nothing can touch then.
    if (reach < 0.0f) return;
    // With a margin for rounding.
    const float margin = reach * 0.001f + 1.0f;
    // The square's corners clamp to edge cells just as entry places do, so the ranges stay inside
    // the grid. For example, x=100 with reach 20 covers column 1 only.
    const int first = cellFor(x - reach - margin, y - reach - margin);
    const int last = cellFor(x + reach + margin, y + reach + margin);
    const int column0 = first % columns, row0 = first / columns;
    const int column1 = last % columns, row1 = last / columns;
    const int offset = layer * columns * rows;
    for (int row = row0; row <= row1; ++row) {
        for (int column = column0; column <= column1; ++column) {
            const size_t layerCell = static_cast<size_t>(offset) +
                                     static_cast<size_t>(row) * static_cast<size_t>(columns) +
                                     static_cast<size_t>(column);
            // Only buckets that are both occupied and accepted are walked.
            for (SlotMask left = occupied[layerCell] & accepted; left != 0; left &= static_cast<SlotMask>(left - 1)) {
                const size_t bucket = layerCell * kSlots + static_cast<size_t>(std::countr_zero(left));
                for (int j = heads[bucket]; j >= 0; j = next[static_cast<size_t>(j)]) {
                    const auto k = static_cast<size_t>(j);
                    // Requiring k > after means each pair is found only once, by the earlier
                    // entry.
                    if (k > after && touches(x, y, r, placeX[k], placeY[k], radii[k], fastMode)) found.push_back(j);
                }
            }
        }
    }
}
