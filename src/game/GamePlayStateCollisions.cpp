#include <cmath>

#include "src/game/GameConstants.h"
#include "src/game/GamePlayState.h"
#include "src/game/Wall.h"

void GamePlayState::checkArenaBounds(std::shared_ptr<Collidable>& entity) {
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
    if (bx == 0.0f && by == 0.0f) return;
    borderWall->moveTo({bx, by});
    std::shared_ptr<Collidable> wall = borderWall;
    entity->collide(wall, *this);
}

void GamePlayState::resolveCollisions() {
    const bool fastMode = collidables.size() >= static_cast<size_t>(game::kFastCollisionCount);
    // Each entry is locked once; entities added during the pass are locked as they appear, so
    // they take part in the same pass. Nothing leaves the typed lists while the pass runs.
    std::vector<std::shared_ptr<Collidable>> live;
    live.reserve(collidables.size() + 64);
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
            std::shared_ptr<Collidable>& b = live[j];
            if (!b) continue;
            const float dx = b->x - ax;
            const float dy = b->y - ay;
            const float d2 = dx * dx + dy * dy;
            const float rb = b->getRadius();
            // Both tests are free of side effects; the cheap distance test goes first.
            const bool touching = fastMode ? ra * ra + rb * rb > d2 : ra + rb > std::sqrt(d2);
            if (!touching || !a->canCollideWith(b->typeName)) continue;
            // Both sides are judged as they were before the contact: an entity made intangible by its
            // own reaction (a spent bullet, the breaking MAD button) still gets the other's reaction.
            const bool aIntangible = a->isIntangible();
            if (!b->isIntangible()) a->collide(b, *this);
            if (!aIntangible && b->canCollideWith(a->typeName) && b->collide(a, *this)) {
                collisionFlash({(a->x + b->x) * 0.5f, (a->y + b->y) * 0.5f});
            }
        }
    }
}
