// Saving and restoring a match's world: a snapshot is a copy of the world whose entities share nothing that
// changes with the originals, so it can be restored any number of times.
#include "src/game/MatchWorld.h"

#include "src/game/Bullet.h"
#include "src/game/EntityRemap.h"
#include "src/game/MADButton.h"
#include "src/game/Mine.h"
#include "src/game/Puddle.h"
#include "src/game/ShockwaveEntity.h"
#include "src/game/Tank.h"
#include "src/game/Wall.h"
#include "src/game/modifiers/ModifierRegistry.h"
#include "src/game/pickups/Pickup.h"
#include "src/game/pickups/PickupGenerator.h"

MatchWorld::MatchWorld(Blank) {}

MatchSnapshot::MatchSnapshot() = default;
MatchSnapshot::~MatchSnapshot() = default;
MatchSnapshot::MatchSnapshot(MatchSnapshot&&) noexcept = default;
MatchSnapshot& MatchSnapshot::operator=(MatchSnapshot&&) noexcept = default;

void MatchWorld::save(MatchSnapshot& snapshot) const {
    if (!snapshot.world) snapshot.world.reset(new MatchWorld(Blank{}));
    snapshot.world->copyFrom(*this);
    snapshot.effectUses.clear();
    if (effects) {
        for (const auto& [name, creator] : effects->creators) snapshot.effectUses.push_back(creator->remaining);
    }
}

void MatchWorld::restore(const MatchSnapshot& snapshot) {
    if (!snapshot.world) return;
    copyFrom(*snapshot.world);
    events.clear();
    if (effects && snapshot.effectUses.size() == effects->creators.size()) {
        size_t i = 0;
        for (auto& [name, creator] : effects->creators) creator->remaining = snapshot.effectUses[i++];
    }
}

namespace {
/// Copies of the entities of one typed list, each noted in the remap.
template <typename T>
void cloneList(const std::vector<std::shared_ptr<T>>& from, std::vector<std::shared_ptr<T>>& to, EntityRemap& remap) {
    to.clear();
    to.reserve(from.size());
    for (const auto& entity : from) {
        std::shared_ptr<Collidable> copy = entity->clone();
        remap.add(entity.get(), copy);
        to.push_back(std::static_pointer_cast<T>(std::move(copy)));
    }
}

template <typename T>
std::shared_ptr<T> cloneOne(const std::shared_ptr<T>& from, EntityRemap& remap) {
    if (!from) return nullptr;
    std::shared_ptr<Collidable> copy = from->clone();
    remap.add(from.get(), copy);
    return std::static_pointer_cast<T>(std::move(copy));
}
} // namespace

void MatchWorld::copyFrom(const MatchWorld& other) {
    if (&other == this) return;
    // Every entity lives in exactly one typed list (or is the MAD button or the border wall); the collision
    // list and the entities' references to each other are then pointed at the copies.
    thread_local EntityRemap remap;
    remap.reset(other.collidables.size() + other.walls.size() + 8);
    cloneList(other.tanks, tanks, remap);
    cloneList(other.bullets, bullets, remap);
    cloneList(other.walls, walls, remap);
    cloneList(other.pickups, pickups, remap);
    cloneList(other.shockwaves, shockwaves, remap);
    cloneList(other.mines, mines, remap);
    cloneList(other.puddles, puddles, remap);
    cloneList(other.creatures, creatures, remap);
    madButton = cloneOne(other.madButton, remap);
    borderWall = cloneOne(other.borderWall, remap);
    collidables.clear();
    collidables.reserve(other.collidables.size());
    for (const auto& weak : other.collidables) collidables.push_back(remap.follow(weak));
    for (const auto& creature : creatures) creature->relink(remap);
    remap.reset(0);

    // The mine triggers and field behaviours keep no state; the creators are the effects' own.
    mineTriggers = other.mineTriggers;
    fieldCreators = other.fieldCreators;
    bulletFactory = other.bulletFactory;
    pickupGenerator = other.pickupGenerator ? other.pickupGenerator->clone() : nullptr;
    shotsCollectPickups = other.shotsCollectPickups;
    bulletsTriggerMines = other.bulletsTriggerMines;
    camouflageMines = other.camouflageMines;
    recursiveShots = other.recursiveShots;
    bulletBudget = other.bulletBudget;
    shockwaveBudget = other.shockwaveBudget;
    turnBased = other.turnBased;
    turnTime = other.turnTime;
    turnPause = other.turnPause;
    currentTurn = other.currentTurn;
    turnMarkerPhase = other.turnMarkerPhase;
    fullCollisionPass = other.fullCollisionPass;
    checkCollisionGrid = other.checkCollisionGrid;
    collisionGridMisses = other.collisionGridMisses;
    areaSize = other.areaSize;
    effects = other.effects;
    random = other.random;
    updateCount = other.updateCount;
    gameOver = other.gameOver;
    resultText = other.resultText;
    resultColour = other.resultColour;
    effectsOn = other.effectsOn;
    tankForgotten = other.tankForgotten;
}
