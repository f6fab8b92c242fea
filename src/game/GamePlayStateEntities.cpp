/*
 * Creates match entities and registers each one twice: in its typed list, which holds it, and in
 * collidables, a list of weak pointers that the collision pass locks and that pruneCollidables
 * empties of expired entries. Extra bullets, shockwaves and mines are capped by bulletBudget,
 * shockwaveBudget and kMaxMines, and a spawn past the cap is dropped without a sound. The enable*
 * switches set a flag that new entities take at creation and also apply it at once to the entities
 * already present. The file also handles collision flashes, mine explosions that may leave
 * puddles, HUD text, random free spots, and event sounds with their OSC notes.
 */
#include <algorithm>

#include "src/game/Bullet.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchScreen.h"
#include "src/game/MADButton.h"
#include "src/game/Mine.h"
#include "src/game/Puddle.h"
#include "src/RumblorGlobalData.h"
#include "src/game/ShockwaveEntity.h"
#include "src/game/Tank.h"
#include "src/game/Wall.h"
#include "src/game/pickups/Pickup.h"
#include "helper/Random.h"

namespace {
// Random candidates tried before findFreePlace gives up.
constexpr int kFreePlaceTries = 1000;
// Gap a free spot keeps beyond each entity's radius.
constexpr float kFreePlaceClearance = 64.0f;

/// December dresses camouflaged mines as presents.
bool isDecember() {
    return Snowfall::currentMonth() == 12;
}
} // namespace

// Such a wall is never added to collidables, so the collision pass does not see it.
void GamePlayState::addWallToList(TwoFloats position) {
    walls.push_back(std::make_shared<Wall>(position));
}

void GamePlayState::addWall(TwoFloats position) {
    auto wall = std::make_shared<Wall>(position);
    walls.push_back(wall);
    collidables.push_back(wall);
}

// The primary shot always uses the bullet factory and spends no budget, unlike addBullet.
void GamePlayState::firePrimary(TwoFloats position, TwoFloats direction, const ThreeFloats& colour,
                                const std::wstring& ownerName) {
    auto bullet = bulletFactory.makeBullet(position, direction, colour, ownerName);
    bullets.push_back(bullet);
    collidables.push_back(bullet);
    announce(GameEvent::PrimaryFire, position);
}

void GamePlayState::addBullet(TwoFloats position, TwoFloats direction, const ThreeFloats& colour,
                              const std::wstring& ownerName) {
    // Example: a budget of 3 lets three extra bullets through; the fourth and later ones are
    // dropped without a sound.
    if (bulletBudget <= 0) return;
    bulletBudget -= 1;
    // Extra bullets carry the bullet effects only with recursive shots, or explosions would never end.
    auto bullet = recursiveShots ? bulletFactory.makeBullet(position, direction, colour, ownerName)
                                 : std::make_shared<Bullet>(position, direction, colour, ownerName);
    bullets.push_back(bullet);
    collidables.push_back(bullet);
}

void GamePlayState::addMine(TwoFloats position, const std::wstring& ownerName, const ThreeFloats& colour) {
    if (mines.size() >= static_cast<size_t>(game::kMaxMines)) return;
    auto mine = std::make_shared<Mine>(position, ownerName, colour);
    // Set at creation so new mines match the ones already changed by enableBulletsTriggerMines and
    // enableCamouflageMines.
    if (bulletsTriggerMines) mine->setTriggeredByBullets();
    if (camouflageMines) mine->camouflage(isDecember());
    mines.push_back(mine);
    collidables.push_back(mine);
    announce(GameEvent::MineLaid, position);
}

void GamePlayState::addShockwave(TwoFloats position, const ThreeFloats& colour) {
    if (shockwaveBudget <= 0) return;
    shockwaveBudget -= 1;
    auto shockwave = std::make_shared<ShockwaveEntity>(position, colour);
    shockwaves.push_back(shockwave);
    collidables.push_back(shockwave);
    announce(GameEvent::ShockwaveStarted, position);
}

void GamePlayState::addNPC(const std::shared_ptr<NPC>& creature) {
    creatures.push_back(creature);
    collidables.push_back(creature);
}

void GamePlayState::addMADButton(TwoFloats position) {
    madButton = std::make_shared<MADButton>(position);
    if (shotsCollectPickups) madButton->setBulletsCanPress();
    collidables.push_back(madButton);
}

void GamePlayState::collisionFlash(TwoFloats point) {
    sparks.burst(point);
    // Many collisions in one update still flash the colours only once; each adds shake.
    if (flashesLeft > 0) {
        arena.flash(ArenaFrame::kCollisionFlash, globalData->backgroundFlash, globalData->borderFlash);
        flashesLeft -= 1;
    } else {
        arena.addShake();
    }
}

void GamePlayState::explodeMine(const std::shared_ptr<Mine>& mine) {
    // The loop runs over a copy, so a trigger that changes mineTriggers does not disturb it.
    for (const auto& trigger : std::vector<std::shared_ptr<MineTrigger>>(mineTriggers)) trigger->trigger(mine, *this);
    // Without field creators an exploding mine leaves no puddle.
    if (fieldCreators.empty()) return;
    auto puddle = std::make_shared<Puddle>(mine->getPosition());
    puddles.push_back(puddle);
    collidables.push_back(puddle);
    // Each creator adds one modifier to the puddle, built from the exploding mine.
    for (PuddleCollisionCreatorBase* creator : fieldCreators) puddle->addModifier(creator->create(mine));
}

void GamePlayState::setHudText(int playerIndex, const std::wstring& text, const ThreeFloats& colour) {
    // An index with no HUD entry is ignored.
    if (playerIndex < 0 || playerIndex >= static_cast<int>(screen->hudEntries.size())) return;
    MatchScreen::HudEntry& entry = screen->hudEntries[static_cast<size_t>(playerIndex)];
    entry.text = text;
    entry.colour = colour;
    // The cached layout is dropped so the next draw lays out the new text.
    entry.layout.clear();
}

void GamePlayState::enableShotsCollectPickups() {
    shotsCollectPickups = true;
    for (const auto& pickup : pickups) pickup->bulletsCollect = true;
    if (madButton) madButton->setBulletsCanPress();
}

void GamePlayState::enableBulletsTriggerMines() {
    bulletsTriggerMines = true;
    for (const auto& mine : mines) mine->setTriggeredByBullets();
}

void GamePlayState::enableCamouflageMines() {
    camouflageMines = true;
    const bool presents = isDecember();
    for (const auto& mine : mines) mine->camouflage(presents);
}

bool GamePlayState::findFreePlace(TwoFloats& place) {
    // A crowded arena may have no free place at all, so the search gives up, leaving the last try in `place`.
    for (int attempt = 0; attempt < kFreePlaceTries; ++attempt) {
        // With randomUnit between 0 and 1, x runs from 56 to areaSize.x - 56 and y from 88 to
        // areaSize.y - 56: on an arena 1000 wide, x lies between 56 and 944.
        const TwoFloats candidate{56.0f + randomUnit() * (areaSize.x - 112.0f),
                                  88.0f + randomUnit() * (areaSize.y - 144.0f)};
        place = candidate;
        bool free = true;
        for (const auto& weak : collidables) {
            const auto entity = weak.lock();
            if (!entity) continue;
            const float dx = entity->x - candidate.x;
            const float dy = entity->y - candidate.y;
            const float clearance = entity->getRadius() + kFreePlaceClearance;
            // Squared distances spare a square root: an entity of radius 20 rejects any candidate
            // closer than 84.
            if (dx * dx + dy * dy < clearance * clearance) {
                free = false;
                break;
            }
        }
        if (free) return true;
    }
    return false;
}

void GamePlayState::announce(GameEvent event, TwoFloats at) {
    const GameEventSound& sound = soundOf(event);
    // sfx::Effect::Count means the event has no sound effect; the effect is requested with the
    // event's x position.
    if (sound.effect != sfx::Effect::Count) soundEffects.request(sound.effect, at.x);
    if (sound.oscAddress) sendOscEvent(sound.oscAddress, sound.oscSeconds);
}

void GamePlayState::sendOscEvent(const wchar_t* address, float seconds) {
    if (!globalData->oscEnabled) return;
    static const int kScale[7] = {0, 2, 4, 5, 7, 9, 11};
    // Online the step is picked in a fixed cycle (0, 3, 6, 2, 5, 1, 4, then again) instead of by
    // randomInt, and the note is 48 plus four times the chosen kScale entry, from 48 to 92.
    const int pick = online ? static_cast<int>(oscNotes++ * 3u % 7u) : randomInt(7);
    const int note = 48 + 4 * kScale[pick];
    globalData->oscOutput.playNote(address, note, seconds);
}

void GamePlayState::forgetCollidable(const Collidable* entity) {
    // The search runs from the end and removes only the first match it finds there.
    for (size_t i = collidables.size(); i-- > 0;) {
        const auto locked = collidables[i].lock();
        if (locked.get() == entity) {
            collidables.erase(collidables.begin() + static_cast<long>(i));
            return;
        }
    }
}

void GamePlayState::pruneCollidables() {
    std::erase_if(collidables, [](const std::weak_ptr<Collidable>& weak) { return weak.expired(); });
}
