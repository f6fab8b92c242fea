/*
 * Adds entities to a match world and keeps the shared collision list `collidables` in step with
 * the typed lists. Most adders put the new entity in its typed list and in `collidables`, and some
 * also queue an announcement. The bullet and shockwave budgets and the mine cap make an adder do
 * nothing once they are used up. Each settings switch sets a world flag that new entities pick up,
 * and also applies it to the entities already present. Flashes, announcements and HUD text are
 * only appended to `events`, and the free-place search and the removal helpers work over the same
 * collision list.
 */
#include <algorithm>

#include "src/effects/Snowfall.h"
#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"
#include "src/game/MADButton.h"
#include "src/game/Mine.h"
#include "src/game/Puddle.h"
#include "src/game/ShockwaveEntity.h"
#include "src/game/Tank.h"
#include "src/game/Wall.h"
#include "src/game/pickups/Pickup.h"

namespace {
// How many random spots findFreePlace tries before it gives up.
constexpr int kFreePlaceTries = 1000;
// The gap kept between a free spot and each collidable's edge; it is added to that entity's
// radius.
constexpr float kFreePlaceClearance = 64.0f;

/// December dresses camouflaged mines as presents.
bool isDecember() {
    return Snowfall::currentMonth() == 12;
}
} // namespace

// Unlike addWall, this does not enter the wall in `collidables`.
void MatchWorld::addWallToList(TwoFloats position) {
    walls.push_back(std::make_shared<Wall>(position));
}

void MatchWorld::addWall(TwoFloats position) {
    auto wall = std::make_shared<Wall>(position);
    walls.push_back(wall);
    collidables.push_back(wall);
}

void MatchWorld::firePrimary(TwoFloats position, TwoFloats direction, const ThreeFloats& colour,
                             const std::wstring& ownerName) {
    auto bullet = bulletFactory.makeBullet(position, direction, colour, ownerName);
    // Serials come from the bulletsMade counter that addBullet also uses, so each bullet gets the
    // next number.
    bullet->serial = ++bulletsMade;
    bullets.push_back(bullet);
    collidables.push_back(bullet);
    // Only primary fire announces itself; addBullet adds its bullets without an announcement.
    announce(GameEvent::PrimaryFire, position);
}

void MatchWorld::addBullet(TwoFloats position, TwoFloats direction, const ThreeFloats& colour,
                           const std::wstring& ownerName) {
    // Each extra bullet spends one unit of bulletBudget. At zero or below, the request is dropped
    // and no bullet is made.
    if (bulletBudget <= 0) return;
    bulletBudget -= 1;
    // Extra bullets carry the bullet effects only with recursive shots, or explosions would never end.
    auto bullet = recursiveShots ? bulletFactory.makeBullet(position, direction, colour, ownerName)
                                 : std::make_shared<Bullet>(position, direction, colour, ownerName);
    bullet->serial = ++bulletsMade;
    bullets.push_back(bullet);
    collidables.push_back(bullet);
}

void MatchWorld::addMine(TwoFloats position, const std::wstring& ownerName, const ThreeFloats& colour) {
    // The cap counts the mines still in the list. Once it holds game::kMaxMines, any further mine
    // is dropped.
    if (mines.size() >= static_cast<size_t>(game::kMaxMines)) return;
    auto mine = std::make_shared<Mine>(position, ownerName, colour);
    // New mines pick up the switches already enabled. enableBulletsTriggerMines and
    // enableCamouflageMines cover the mines laid before a switch was turned on.
    if (bulletsTriggerMines) mine->setTriggeredByBullets();
    if (camouflageMines) mine->camouflage(isDecember());
    mines.push_back(mine);
    collidables.push_back(mine);
    announce(GameEvent::MineLaid, position);
}

void MatchWorld::addShockwave(TwoFloats position, const ThreeFloats& colour) {
    // Same budget rule as addBullet: at zero or below, no shockwave is made and nothing is
    // announced.
    if (shockwaveBudget <= 0) return;
    shockwaveBudget -= 1;
    auto shockwave = std::make_shared<ShockwaveEntity>(position, colour);
    shockwaves.push_back(shockwave);
    collidables.push_back(shockwave);
    announce(GameEvent::ShockwaveStarted, position);
}

void MatchWorld::addNPC(const std::shared_ptr<NPC>& creature) {
    creatures.push_back(creature);
    collidables.push_back(creature);
}

void MatchWorld::addMADButton(TwoFloats position) {
    madButton = std::make_shared<MADButton>(position);
    // shotsCollectPickups also decides whether bullets can press the button, both here and in
    // enableShotsCollectPickups.
    if (shotsCollectPickups) madButton->setBulletsCanPress();
    collidables.push_back(madButton);
}

void MatchWorld::explodeMine(const std::shared_ptr<Mine>& mine) {
    // The loop runs over a copy of mineTriggers, so a trigger that changes the world's list during
    // the call does not disturb it. The triggers run even when no puddle follows.
    for (const auto& trigger : std::vector<std::shared_ptr<MineTrigger>>(mineTriggers)) trigger->trigger(mine, *this);
    // With no field creators, the explosion leaves no puddle.
    if (fieldCreators.empty()) return;
    auto puddle = std::make_shared<Puddle>(mine->getPosition());
    puddles.push_back(puddle);
    collidables.push_back(puddle);
    // Each creator adds one behaviour made for this mine, and the puddle cycles through them in
    // this order.
    for (PuddleCollisionCreatorBase* creator : fieldCreators) puddle->addModifier(creator->create(mine));
}

void MatchWorld::collisionFlash(TwoFloats point) {
    MatchEvent event;
    event.kind = MatchEvent::Kind::Flash;
    event.at = point;
    // This is only queued in `events` for a later reader; restore empties the queue.
    events.push_back(std::move(event));
}

void MatchWorld::announce(GameEvent what, TwoFloats at) {
    MatchEvent event;
    event.kind = MatchEvent::Kind::Announce;
    event.event = what;
    event.at = at;
    events.push_back(std::move(event));
}

void MatchWorld::setHudText(int playerIndex, const std::wstring& text, const ThreeFloats& colour) {
    MatchEvent event;
    event.kind = MatchEvent::Kind::HudText;
    event.player = playerIndex;
    event.text = text;
    event.colour = colour;
    events.push_back(std::move(event));
}

void MatchWorld::enableShotsCollectPickups() {
    shotsCollectPickups = true;
    for (const auto& pickup : pickups) pickup->bulletsCollect = true;
    if (madButton) madButton->setBulletsCanPress();
}

void MatchWorld::enableBulletsTriggerMines() {
    bulletsTriggerMines = true;
    for (const auto& mine : mines) mine->setTriggeredByBullets();
}

void MatchWorld::enableCamouflageMines() {
    camouflageMines = true;
    // The month is read once, so every existing mine gets the same look.
    const bool presents = isDecember();
    for (const auto& mine : mines) mine->camouflage(presents);
}

bool MatchWorld::findFreePlace(TwoFloats& place) {
    // A crowded arena may have no free place at all, so the search gives up, leaving the last try in `place`.
    for (int attempt = 0; attempt < kFreePlaceTries; ++attempt) {
        // Candidates fall between 56 and areaSize.x − 56 in x and between 88 and areaSize.y − 56
        // in y. For a 1280-wide area, that is 56 to 1224 in x.
        const TwoFloats candidate{56.0f + random.unit() * (areaSize.x - 112.0f),
                                  88.0f + random.unit() * (areaSize.y - 144.0f)};
        place = candidate;
        bool free = true;
        for (const CollidableEntry& entry : collidables) {
            const Collidable* entity = entry.get();
            // Expired entries give null, are skipped and block nothing.
            if (!entity) continue;
            const float dx = entity->x - candidate.x;
            const float dy = entity->y - candidate.y;
            const float clearance = entity->getRadius() + kFreePlaceClearance;
            // Comparing squared distances avoids a square root. An entity of radius 20 needs 84 of
            // clearance, so a candidate 80 away (6400 < 7056) is rejected.
            if (dx * dx + dy * dy < clearance * clearance) {
                free = false;
                break;
            }
        }
        if (free) return true;
    }
    return false;
}

void MatchWorld::forgetCollidable(const Collidable* entity) {
    // The search runs from the back and removes at most one entry, the matching one nearest the
    // end. If the entity is absent, nothing changes.
    for (size_t i = collidables.size(); i-- > 0;) {
        if (collidables[i].get() == entity) {
            collidables.erase(collidables.begin() + static_cast<long>(i));
            return;
        }
    }
}

void MatchWorld::pruneCollidables() {
    // Drops the entries whose entity no longer exists and keeps the rest in order.
    std::erase_if(collidables, [](const CollidableEntry& entry) { return entry.expired(); });
}
