#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "helper/Types.h"

class NPC;

/// Finds the nearest creature to a point without walking the whole creature list: a grid of
/// creature indices over the arena, built on the first question of an update's creature round
/// and kept up to date as each creature moves itself or joins the list. Outside a round, and
/// wherever the grid cannot bound the search, it walks the list instead; both ways give the same
/// answer.
class CreatureIndex {
public:
    /// Side of a cell in arena pixels.
    static constexpr float kCellSize = 64.0f;

    /// Starts a round of creature updates over an arena of that size: the grid is built when first asked.
    void beginRound(const std::vector<std::shared_ptr<NPC>>& creatures, float arenaWidth, float arenaHeight);
    /// Creature `index` has run its update and may have moved.
    void moved(size_t index);
    /// Ends the round: questions walk the list again until the next round.
    void endRound();

    /// The index in `creatures` of the nearest creature `accept` lets through whose squared distance
    /// from `here` is below `limit`, the earliest in the list on a tie; -1 when there is none.
    int nearest(const std::vector<std::shared_ptr<NPC>>& creatures, TwoFloats here, float limit,
                const std::function<bool(const NPC&)>& accept);

private:
    int cellFor(float x, float y) const;
    void build();
    void link(size_t index);
    void unlink(size_t index);
    /// Indexes the creatures that joined the list since the grid last looked.
    void catchUp();
    static int walkList(const std::vector<std::shared_ptr<NPC>>& creatures, TwoFloats here, float limit,
                        const std::function<bool(const NPC&)>& accept);

    const std::vector<std::shared_ptr<NPC>>* list = nullptr;
    bool built = false;
    int columns = 1;
    int rows = 1;
    std::vector<int> heads; ///< first creature of each cell, -1 when empty
    std::vector<int> next;
    std::vector<int> prev;
    std::vector<int> cells; ///< each creature's cell; -1 when in none (no finite place)
};
