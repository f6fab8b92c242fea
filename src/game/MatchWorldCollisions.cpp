#include <cmath>

#include "src/game/Collidable.h"
#include "src/game/GameConstants.h"
#include "src/game/MatchWorld.h"
#include "src/game/Wall.h"

bool MatchWorld::checkArenaBounds(std::shared_ptr<Collidable>& entity) {
    const float r = entity->getRadius();
    const float x = entity->x;
    const float y = entity->y;
    const float wallRadius = borderWall->getRadius();
    const float left = game::kArenaLeft;
    const float top = game::kArenaTop;
    const float right = areaSize.x - game::kArenaRightMargin;
    const float bottom = areaSize.y - game::kArenaBottomMargin;
    // The border wall is placed just outside the edge the entity pokes past; 0 means "not set".
    float bx = 0.0f;
    float by = 0.0f;
    if (x - r < left) {
        bx = left - wallRadius;
        by = y;
    } else if (right < x + r) {
        bx = right + wallRadius;
        by = y;
    }
    if (y - r < top) {
        by = top - wallRadius;
        if (bx == 0.0f) bx = x;
    } else if (bottom < y + r) {
        by = bottom + wallRadius;
        if (bx == 0.0f) bx = x;
    }
    if (bx == 0.0f && by == 0.0f) return false;
    // The border wall is in no list of the pass: placing it leaves the grid as it is.
    borderWall->x = bx;
    borderWall->y = by;
    std::shared_ptr<Collidable> wall = borderWall;
    entity->collide(wall, *this);
    return true;
}

bool MatchWorld::visitPair(std::shared_ptr<Collidable>& a, std::shared_ptr<Collidable>& b, float ax, float ay, float ra,
                           bool fastMode) {
    const float dx = b->x - ax;
    const float dy = b->y - ay;
    const float d2 = dx * dx + dy * dy;
    const float rb = b->getRadius();
    // Both tests are free of side effects; the cheap distance test goes first.
    const bool touching = fastMode ? ra * ra + rb * rb > d2 : ra + rb > std::sqrt(d2);
    if (!touching || !a->canCollideWith(b->kind)) return false;
    // Both sides are judged as they were before the contact: an entity made intangible by its
    // own reaction (a spent bullet, the breaking MAD button) still gets the other's reaction.
    const bool aIntangible = a->isIntangible();
    bool reacted = false;
    if (!b->isIntangible()) {
        a->collide(b, *this);
        reacted = true;
    }
    if (!aIntangible && b->canCollideWith(a->kind)) {
        reacted = true;
        if (b->collide(a, *this)) collisionFlash({(a->x + b->x) * 0.5f, (a->y + b->y) * 0.5f});
    }
    return reacted;
}

void MatchWorld::resolveCollisions() {
    if (fullCollisionPass) {
        resolveCollisionsFullPass();
    } else {
        resolveCollisionsWithGrid();
    }
}

void MatchWorld::resolveCollisionsFullPass() {
    const bool fastMode = collidables.size() >= static_cast<size_t>(game::kFastCollisionCount);
    // Each entry is locked once; entities added during the pass are locked as they appear, so
    // they take part in the same pass. Nothing leaves the typed lists while the pass runs.
    std::vector<std::shared_ptr<Collidable>>& live = collisionEntries;
    live.clear();
    auto lockUpTo = [&](size_t count) {
        while (live.size() < count) live.push_back(collidables[live.size()].lock());
    };

    for (size_t i = 0; i < collidables.size(); ++i) {
        lockUpTo(collidables.size());
        std::shared_ptr<Collidable> a = live[i];
        if (!a) continue;
        // A's place is read once; its own pushes during the pass show from the next pass on.
        const float ax = a->x;
        const float ay = a->y;
        const float ra = a->getRadius();
        checkArenaBounds(a);
        for (size_t j = i + 1; j < collidables.size(); ++j) {
            lockUpTo(collidables.size());
            if (live[j]) visitPair(a, live[j], ax, ay, ra, fastMode);
        }
    }
    live.clear();
}

bool MatchWorld::syncCollisionGrid(size_t first, size_t second) {
    bool othersChanged = false;
    // Entities added by the last reaction join the pass (and the grid) at the end.
    while (collisionEntries.size() < collidables.size()) {
        othersChanged = true;
        collisionEntries.push_back(collidables[collisionEntries.size()].lock());
        collisionGrid.add(collisionEntries.back().get());
    }
    // A reaction moves (or shrinks) only the two entities that met, unless something was
    // placed from outside: then every entry is read again.
    collisionGrid.refresh(first, collisionEntries[first].get());
    if (second < collisionEntries.size()) collisionGrid.refresh(second, collisionEntries[second].get());
    if (Collidable::repositions != gridRepositions) {
        // Most often the one entity placed was one of the two (a field holding a zombie back), already read
        // again; a pile of zombies pushed out of a barrier then costs no reading of every entry each.
        const Collidable* placed = Collidable::lastPlaced;
        const bool onlyOneOfTheTwo = Collidable::repositions - gridRepositions == 1 && placed != nullptr &&
                                     (placed == collisionEntries[first].get() ||
                                      (second < collisionEntries.size() && placed == collisionEntries[second].get()));
        gridRepositions = Collidable::repositions;
        for (size_t k = 0; !onlyOneOfTheTwo && k < collisionEntries.size(); ++k) {
            if (collisionGrid.matches(k, collisionEntries[k].get())) continue;
            othersChanged = true;
            collisionGrid.refresh(k, collisionEntries[k].get());
        }
    }
    if (checkCollisionGrid) {
        for (size_t k = 0; k < collisionEntries.size(); ++k) {
            if (!collisionGrid.matches(k, collisionEntries[k].get())) {
                ++collisionGridMisses;
                othersChanged = true;
                collisionGrid.refresh(k, collisionEntries[k].get());
            }
        }
    }
    return othersChanged;
}

void MatchWorld::resolveCollisionsWithGrid() {
    // Visits exactly the pairs of the full pass that touch and that A accepts, in the same order:
    // for each A the grid lists the later entries of the kinds A accepts that touch it; after any
    // reaction the grid is brought up to date and, when other entries changed or A came to accept
    // a kind it did not, asked again for the entries after the one just met. Pairs A does not
    // accept do nothing in the full pass either.
    const bool fastMode = collidables.size() >= static_cast<size_t>(game::kFastCollisionCount);
    collisionEntries.clear();
    collisionGrid.reset(areaSize.x, areaSize.y);
    gridRepositions = Collidable::repositions;
    syncCollisionGrid(0, static_cast<size_t>(-1));

    for (size_t i = 0; i < collisionEntries.size(); ++i) {
        std::shared_ptr<Collidable> a = collisionEntries[i];
        if (!a) continue;
        // A's place is read once; its own pushes during the pass show from the next pass on.
        const float ax = a->x;
        const float ay = a->y;
        const float ra = a->getRadius();
        if (checkArenaBounds(a)) syncCollisionGrid(i, static_cast<size_t>(-1));
        CollisionGrid::SlotMask asked = collisionGrid.acceptedSlots(*a);
        if (asked == 0) continue;
        const std::vector<int>* found = &collisionGrid.touching(ax, ay, ra, i, fastMode, asked);
        for (size_t k = 0; k < found->size(); ++k) {
            const auto j = static_cast<size_t>((*found)[k]);
            std::shared_ptr<Collidable>& b = collisionEntries[j];
            if (!b || !visitPair(a, b, ax, ay, ra, fastMode)) continue;
            // The list holds while only A and B changed, since it goes on after B, and A accepts
            // no kind it did not (kinds it stopped accepting are refused pair by pair).
            const bool othersChanged = syncCollisionGrid(i, j);
            const CollisionGrid::SlotMask accepted = collisionGrid.acceptedSlots(*a);
            if (othersChanged || (accepted & ~asked) != 0) {
                asked = accepted;
                found = &collisionGrid.touching(ax, ay, ra, j, fastMode, asked);
                k = static_cast<size_t>(-1); // the new list starts after j
            }
        }
    }
    collisionEntries.clear();
}
