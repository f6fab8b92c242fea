#include "src/game/CollisionGrid.h"

#include <algorithm>
#include <cmath>

#include "src/game/Collidable.h"

namespace {

/// The pass's contact test (see GamePlayState::visitPair), on recorded values.
bool touches(float ax, float ay, float ra, float bx, float by, float rb, bool fastMode) {
    const float dx = bx - ax;
    const float dy = by - ay;
    const float d2 = dx * dx + dy * dy;
    return fastMode ? ra * ra + rb * rb > d2 : ra + rb > std::sqrt(d2);
}

} // namespace

void CollisionGrid::reset(float arenaWidth, float arenaHeight) {
    columns = std::max(1, static_cast<int>(std::ceil(arenaWidth / kCellSize)));
    rows = std::max(1, static_cast<int>(std::ceil(arenaHeight / kCellSize)));
    heads.assign(2 * static_cast<size_t>(columns) * static_cast<size_t>(rows), -1);
    next.clear();
    prev.clear();
    cells.clear();
    placeX.clear();
    placeY.clear();
    radii.clear();
    for (int layer = 0; layer < 2; ++layer) {
        largestRadius[layer] = 0.0f;
        largestMagnitude[layer] = 0.0f;
    }
    unbounded = false;
}

int CollisionGrid::cellFor(float x, float y) const {
    // An entry with no finite place touches nothing the grid is asked about: it stays out.
    if (!std::isfinite(x) || !std::isfinite(y)) return -1;
    // Places off the arena go to the nearest edge cell; searches are clamped the same way.
    const int column = static_cast<int>(std::clamp(std::floor(x / kCellSize), 0.0f, static_cast<float>(columns - 1)));
    const int row = static_cast<int>(std::clamp(std::floor(y / kCellSize), 0.0f, static_cast<float>(rows - 1)));
    return row * columns + column;
}

void CollisionGrid::link(int index, int cell) {
    const auto i = static_cast<size_t>(index);
    cells[i] = cell;
    prev[i] = -1;
    next[i] = -1;
    if (cell < 0) return;
    const int first = heads[static_cast<size_t>(cell)];
    next[i] = first;
    if (first >= 0) prev[static_cast<size_t>(first)] = index;
    heads[static_cast<size_t>(cell)] = index;
}

void CollisionGrid::unlink(int index) {
    const auto i = static_cast<size_t>(index);
    const int cell = cells[i];
    if (cell < 0) return;
    if (prev[i] >= 0) {
        next[static_cast<size_t>(prev[i])] = next[i];
    } else {
        heads[static_cast<size_t>(cell)] = next[i];
    }
    if (next[i] >= 0) prev[static_cast<size_t>(next[i])] = prev[i];
    cells[i] = -1;
}

void CollisionGrid::add(const Collidable* entity) {
    next.push_back(-1);
    prev.push_back(-1);
    cells.push_back(-1);
    placeX.push_back(0.0f);
    placeY.push_back(0.0f);
    radii.push_back(0.0f);
    refresh(placeX.size() - 1, entity);
}

void CollisionGrid::refresh(size_t index, const Collidable* entity) {
    const int i = static_cast<int>(index);
    unlink(i);
    if (entity == nullptr) return;
    placeX[index] = entity->x;
    placeY[index] = entity->y;
    const float r = entity->getRadius();
    radii[index] = r;
    const int layer = std::fabs(r) <= kSmallRadius ? 0 : 1;
    if (!std::isfinite(r)) {
        unbounded = true;
    } else {
        largestRadius[layer] = std::max(largestRadius[layer], r);
        largestMagnitude[layer] = std::max(largestMagnitude[layer], std::fabs(r));
    }
    const int cell = cellFor(entity->x, entity->y);
    link(i, cell < 0 ? cell : cell + layer * columns * rows);
}

bool CollisionGrid::matches(size_t index, const Collidable* entity) const {
    if (entity == nullptr) return cells[index] < 0;
    // Compared bit for bit as the pass would read them (a NaN never equals itself).
    auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    return same(placeX[index], entity->x) && same(placeY[index], entity->y) && same(radii[index], entity->getRadius());
}

const std::vector<int>& CollisionGrid::touching(float x, float y, float r, size_t after, bool fastMode) {
    found.clear();
    // How far a touching centre can be: r + rb, or sqrt(r² + rb²) in fast mode, for each
    // layer's largest rb recorded.
    float reach[2];
    for (int layer = 0; layer < 2; ++layer) {
        const float magnitude = largestMagnitude[layer];
        reach[layer] = fastMode ? std::sqrt(r * r + magnitude * magnitude) : r + largestRadius[layer];
    }
    if (unbounded || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(reach[0]) || !std::isfinite(reach[1])) {
        for (size_t j = after + 1; j < placeX.size(); ++j) found.push_back(static_cast<int>(j));
        return found;
    }
    for (int layer = 0; layer < 2; ++layer) search(x, y, r, after, fastMode, layer, reach[layer]);
    std::sort(found.begin(), found.end());
    return found;
}

void CollisionGrid::search(float x, float y, float r, size_t after, bool fastMode, int layer, float reach) {
    if (reach < 0.0f) return;
    // With a margin for rounding.
    const float margin = reach * 0.001f + 1.0f;
    const int first = cellFor(x - reach - margin, y - reach - margin);
    const int last = cellFor(x + reach + margin, y + reach + margin);
    const int column0 = first % columns, row0 = first / columns;
    const int column1 = last % columns, row1 = last / columns;
    const int offset = layer * columns * rows;
    for (int row = row0; row <= row1; ++row) {
        for (int column = column0; column <= column1; ++column) {
            const int cell = offset + row * columns + column;
            for (int j = heads[static_cast<size_t>(cell)]; j >= 0; j = next[static_cast<size_t>(j)]) {
                const auto k = static_cast<size_t>(j);
                if (k > after && touches(x, y, r, placeX[k], placeY[k], radii[k], fastMode)) found.push_back(j);
            }
        }
    }
}
