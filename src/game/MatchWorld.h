#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "helper/Random.h"
#include "helper/Types.h"
#include "src/game/BulletFactory.h"
#include "src/game/Collidable.h"
#include "src/game/CollisionGrid.h"
#include "src/game/MatchEvent.h"
#include "src/game/creatures/CreatureIndex.h"
#include "src/game/modifiers/EffectId.h"

class Bee;
class Bullet;
class Collidable;
class MADButton;
class Mine;
class MineTrigger;
class ModifierRegistry;
class NPC;
class Pickup;
class PickupGenerator;
class Puddle;
class PuddleCollisionCreatorBase;
class ShockwaveEntity;
class Tank;
class Turret;
class Wall;
class Zombie;
class MatchWorld;

/// A world saved by `MatchWorld::save`: restoring it brings the world back exactly as it was, any number of
/// times. A snapshot is reused by saving into it again.
class MatchSnapshot {
public:
    MatchSnapshot();
    ~MatchSnapshot();
    MatchSnapshot(MatchSnapshot&&) noexcept;
    MatchSnapshot& operator=(MatchSnapshot&&) noexcept;
    /// Whether anything has been saved into it.
    bool isEmpty() const { return !world; }

private:
    friend class MatchWorld;
    std::unique_ptr<MatchWorld> world;
    /// Draws left of every effect of the game, which the effects keep themselves.
    std::vector<int> effectUses;
};

/// One match's simulation and everything it reads and writes: the entities, the rules the
/// collected effects switched on, the turn-based play, the budgets, its own random stream and
/// the update number. It advances one fixed update at a time from the tanks' inputs; what the
/// players should see and hear of it (sounds, OSC notes, banners, flashes) leaves as a list of
/// events the owner reads after each update. It knows no screen, mixer or network.
class MatchWorld {
public:
    /// What a match starts from.
    struct Setup {
        TwoFloats areaSize{1280.0f, 720.0f};
        int players = 4;
        /// The world's random stream starts here: the same seed and inputs replay the same match.
        int32_t seed = 0;
        /// The game's effects, applied by name; none when empty.
        ModifierRegistry* effects = nullptr;
        /// "NullGenerator", "GradedGenerator", "MADGenerator" or (anything else) "OriginalGenerator".
        std::wstring pickupGenerator = L"NullGenerator";
        int maxPickups = 2;
    };

    explicit MatchWorld(const Setup& setup);
    ~MatchWorld();
    MatchWorld(const MatchWorld&) = delete;
    MatchWorld& operator=(const MatchWorld&) = delete;

    /// Keeps everything the simulation reads and writes in the snapshot (replacing what it held).
    void save(MatchSnapshot& snapshot) const;
    /// Puts the world back as it was saved; the events waiting to be read are dropped.
    void restore(const MatchSnapshot& snapshot);

    /// A control of one tank pressed, released or pushed; takes effect at once.
    void applyInput(const TankInput& input);
    /// One fixed update: the inputs in order, then the simulation (nothing moves once the match is over).
    void update(const std::vector<TankInput>& inputs);
    /// Events since the owner last cleared them, oldest first.
    const std::vector<MatchEvent>& getEvents() const { return events; }
    void clearEvents() { events.clear(); }

    // Creation: each appends to its typed list and then to the collision list.
    void addWall(TwoFloats position);
    /// A primary shot, carrying the bullet effects collected so far.
    void firePrimary(TwoFloats position, TwoFloats direction, const ThreeFloats& colour, const std::wstring& ownerName);
    /// An extra bullet of an explosion or a field; within the per-update budget.
    void addBullet(TwoFloats position, TwoFloats direction, const ThreeFloats& colour, const std::wstring& ownerName);
    /// Refused while the arena holds its maximum of mines.
    void addMine(TwoFloats position, const std::wstring& ownerName, const ThreeFloats& colour);
    /// Within the per-update budget.
    void addShockwave(TwoFloats position, const ThreeFloats& colour);
    /// A bee hovering near home. The returned pointer is for a first adjustment only: the creature
    /// list must stay its owner, or the creature outlives its removal and keeps colliding.
    std::shared_ptr<Bee> addBee(TwoFloats home, const ThreeFloats& colour);
    std::shared_ptr<Zombie> addZombie(TwoFloats position, const ThreeFloats& colour);
    /// A turret, dressed as a snowman in December.
    std::shared_ptr<Turret> addTurret(TwoFloats position, const ThreeFloats& colour);
    void addNPC(const std::shared_ptr<NPC>& creature);
    void addMADButton(TwoFloats position);
    /// A pickup carrying that effect, at a random place clear of every entity if one is found.
    void spawnPickup(const std::wstring& effectName);

    /// Sparks, shake and a flash of the arena colours at that point, for the screen.
    void collisionFlash(TwoFloats point);
    /// What an exploding mine leaves besides its shockwave: triggers, then a field if any field effect is on.
    void explodeMine(const std::shared_ptr<Mine>& mine);
    /// The line under a player's HUD ("Killed by Player2").
    void setHudText(int playerIndex, const std::wstring& text, const ThreeFloats& colour);
    /// Something players hear about happened at `at`.
    void announce(GameEvent event, TwoFloats at);

    // The rules effects switch on; each also updates what already exists.
    void enableShotsCollectPickups();
    void enableBulletsTriggerMines();
    void enableCamouflageMines();
    /// Bullets an effect adds (explosions, fields) carry the primary shot's effects too.
    void enableRecursiveShots() { recursiveShots = true; }
    void startTurnBasedMode();
    /// Whole seconds before a waiting turn starts without its player; 0 while no turn waits.
    int turnSecondsLeft() const;
    /// Switches the named effect on, as a collected pickup or the console does; returns its name, empty
    /// (changing nothing) when no effect has that name.
    std::wstring applyEffect(const std::wstring& name);
    /// Whether the effect has been switched on in this match.
    bool isEffectOn(EffectId effect) const {
        return effect != EffectId::None && effectsOn[static_cast<size_t>(effect)];
    }

    /// A draw from the world's own random stream (never from the one the screen draws from).
    float randomUnit() { return random.unit(); }
    /// An int in 0..n-1 from the world's stream.
    int randomInt(int n) { return random.below(n); }
    /// The stream itself, for entities made with a random look or course.
    RandomStream& randomStream() { return random; }
    int32_t getRandomCounter() const { return random.counter; }

    /// The first living tank at or after index `start` in list order, wrapping, other than
    /// `excluded`; -1 when there is none (the search never goes round twice).
    int livingTankFrom(int start, const Tank* excluded) const;
    /// A random place at least 64 units clear of every entity; false, with the last try in place, after a bounded
    /// number of tries.
    bool findFreePlace(TwoFloats& place);

    TwoFloats getAreaSize() const { return areaSize; }
    TwoFloats getTopLeft() const;
    TwoFloats getBottomRight() const;
    bool isGameOver() const { return gameOver; }
    /// "Player2 Wins!" or "Humiliating Draw!" once the match is over; empty before.
    const std::wstring& getResultText() const { return resultText; }
    const ThreeFloats& getResultColour() const { return resultColour; }
    /// Updates run so far.
    int getUpdateCount() const { return updateCount; }

    /// Every entity that takes part in contacts, in the order they joined.
    std::vector<CollidableEntry> collidables;
    std::vector<std::shared_ptr<Tank>> tanks;
    std::vector<std::shared_ptr<Bullet>> bullets;
    std::vector<std::shared_ptr<Wall>> walls;
    std::vector<std::shared_ptr<Pickup>> pickups;
    std::vector<std::shared_ptr<ShockwaveEntity>> shockwaves;
    std::vector<std::shared_ptr<Mine>> mines;
    std::vector<std::shared_ptr<Puddle>> puddles;
    std::vector<std::shared_ptr<NPC>> creatures;
    std::shared_ptr<MADButton> madButton;
    std::vector<std::shared_ptr<MineTrigger>> mineTriggers;
    std::vector<PuddleCollisionCreatorBase*> fieldCreators;
    std::shared_ptr<Wall> borderWall;
    /// Where the creatures are, for those that look for the nearest one during their updates.
    CreatureIndex creatureIndex;

    BulletFactory bulletFactory;
    bool shotsCollectPickups = false;
    bool bulletsTriggerMines = false;
    bool camouflageMines = false;
    bool recursiveShots = false;
    int bulletBudget = 32;
    int shockwaveBudget = 16;
    bool turnBased = false;
    int turnTime = 0;
    int turnPause = 0;
    int currentTurn = 0;
    /// Updates the world has stood still since the last turn ended (hand-over pause included).
    int turnWait = 0;
    /// The running turn was taken for a player who did not come: its wait ran out with nothing pressed.
    bool turnTakenForAbsent = false;
    float turnMarkerPhase = 0.0f;
    std::shared_ptr<PickupGenerator> pickupGenerator;
    /// The collision pass tries every pair instead of asking the grid (the reference).
    bool fullCollisionPass = false;
    /// The grid pass checks after every reaction that no entry moved unnoticed, counting misses.
    bool checkCollisionGrid = false;
    unsigned long collisionGridMisses = 0;

private:
    struct Blank {};
    /// An empty world for a snapshot to copy into.
    explicit MatchWorld(Blank);
    /// Makes this world a copy of `other`, sharing nothing that changes; entities already here take the
    /// state of the ones at the same places of the same lists where they are of one class.
    void copyFrom(const MatchWorld& other);
    void addBanner(const std::wstring& text, const ThreeFloats& colour);
    void buildWalls();
    /// A wall in the typed list only; the constructor adds all walls to the collision list at once.
    void addWallToList(TwoFloats position);
    void buildTanks(int players);
    void updateBudgets();
    void advanceEntities();
    void driveTanks();
    void settleUpdate();
    void resolveTankDeaths();
    void detectEndOfMatch();
    /// Applies every collected pickup, replaces it and announces it.
    void collectPickups();
    /// The generator's chaos mode, once the MAD button has been pressed.
    void pressMADButton();
    void removeSpentBullets();
    void removeDeadCreatures();
    void advanceTurns();
    /// The next living tank after index `from` in list order, wrapping; `from` itself when there is none.
    int nextLivingTank(int from) const;
    void forgetCollidable(const Collidable* entity);
    void pruneCollidables();
    void resolveCollisions();
    /// Every pair, as the reference the grid is compared against.
    void resolveCollisionsFullPass();
    void resolveCollisionsWithGrid();
    /// One pair of the pass: the contact test and both reactions; true when a reaction ran.
    bool visitPair(std::shared_ptr<Collidable>& a, std::shared_ptr<Collidable>& b, float ax, float ay, float ra,
                   bool fastMode);
    /// Brings the grid up to date after entries `first` and `second` (or none) reacted; true when
    /// other entries changed too (added, or placed from outside).
    bool syncCollisionGrid(size_t first, size_t second);
    /// True when the entity met the border wall.
    bool checkArenaBounds(std::shared_ptr<Collidable>& entity);

    TwoFloats areaSize;
    ModifierRegistry* effects = nullptr;
    RandomStream random;
    int updateCount = 0;
    /// Bullets made so far: the next one's serial follows on.
    uint32_t bulletsMade = 0;
    bool gameOver = false;
    std::wstring resultText;
    ThreeFloats resultColour{1.0f, 1.0f, 1.0f};
    std::vector<MatchEvent> events;
    std::array<bool, kEffectCount> effectsOn{};
    /// The entries of the running collision pass, locked; kept to reuse their storage.
    std::vector<std::shared_ptr<Collidable>> collisionEntries;
    CollisionGrid collisionGrid;
    unsigned long gridRepositions = 0;
    /// Which dead tanks have left the collision list.
    std::vector<bool> tankForgotten;
};
