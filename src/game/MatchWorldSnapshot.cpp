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
/// Makes `to` a copy of `from`, entity by entity: an entity already at that place of `to` takes the state of
/// the original when both are of one class and nothing outside the list holds it; otherwise a new copy
/// takes the place. Each copy is noted in the remap.
template <typename T>
void copyList(const std::vector<std::shared_ptr<T>>& from, std::vector<std::shared_ptr<T>>& to,
              const EntityRemap& remap) {
    if (to.size() > from.size()) to.resize(from.size());
    to.reserve(from.size());
    for (size_t i = 0; i < from.size(); ++i) {
        const T& original = *from[i];
        if (i == to.size()) {
            to.push_back(std::static_pointer_cast<T>(original.clone()));
        } else if (to[i].use_count() != 1 || !to[i]->assignFrom(original)) {
            to[i] = std::static_pointer_cast<T>(original.clone());
        }
        remap.add(original, *to[i]);
    }
}

template <typename T>
void copyOne(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const EntityRemap& remap) {
    if (!from) {
        to.reset();
        return;
    }
    if (!to || to.use_count() != 1 || !to->assignFrom(*from)) to = std::static_pointer_cast<T>(from->clone());
    remap.add(*from, *to);
}
} // namespace

void MatchWorld::copyFrom(const MatchWorld& other) {
    if (&other == this) return;
    // Every entity lives in exactly one typed list (or is the MAD button or the border wall); the collision
    // list and the entities' references to each other are then pointed at the copies.
    thread_local EntityRemap remap;
    remap.begin();
    copyList(other.tanks, tanks, remap);
    copyList(other.bullets, bullets, remap);
    copyList(other.walls, walls, remap);
    copyList(other.pickups, pickups, remap);
    copyList(other.shockwaves, shockwaves, remap);
    copyList(other.mines, mines, remap);
    copyList(other.puddles, puddles, remap);
    copyList(other.creatures, creatures, remap);
    copyOne(other.madButton, madButton, remap);
    copyOne(other.borderWall, borderWall, remap);
    // Most entries already lead to the right entity (a world restored into the entities it was saved from):
    // those are left alone, which saves taking and dropping a reference for each.
    collidables.resize(other.collidables.size());
    for (size_t k = 0; k < collidables.size(); ++k) {
        Collidable* copy = remap.copyOf(other.collidables[k].get());
        CollidableEntry& entry = collidables[k];
        if (entry.get() == copy) continue;
        entry = copy ? CollidableEntry(copy->weak_from_this(), copy) : CollidableEntry();
    }
    for (const auto& creature : creatures) creature->relink(remap);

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
    turnWait = other.turnWait;
    turnTakenForAbsent = other.turnTakenForAbsent;
    turnMarkerPhase = other.turnMarkerPhase;
    fullCollisionPass = other.fullCollisionPass;
    checkCollisionGrid = other.checkCollisionGrid;
    collisionGridMisses = other.collisionGridMisses;
    areaSize = other.areaSize;
    effects = other.effects;
    random = other.random;
    updateCount = other.updateCount;
    bulletsMade = other.bulletsMade;
    gameOver = other.gameOver;
    resultText = other.resultText;
    resultColour = other.resultColour;
    effectsOn = other.effectsOn;
    tankForgotten = other.tankForgotten;
}
