#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "helper/GameState.h"
#include "src/ArenaFrame.h"
#include "src/controls/ControlsPanel.h"
#include "src/ai/ComputerLevel.h"
#include "src/game/BulletFactory.h"
#include "src/game/CollisionGrid.h"
#include "src/game/GameEvents.h"
#include "src/game/SparkEmitter.h"
#include "src/game/creatures/CreatureIndex.h"
#include "src/replay/Replay.h"
#include "src/session/MatchPhases.h"
#include "src/sfx/SoundEffects.h"

class Bee;
class Bullet;
class Collidable;
class ComputerPlayer;
class DebugConsole;
class MADButton;
class Mine;
class MineTrigger;
class NPC;
class Pickup;
class PickupGenerator;
class Puddle;
class PuddleCollisionCreatorBase;
class RumblorGlobalData;
class ShockwaveEntity;
class Sounder;
class Tank;
class Turret;
class Wall;
class Zombie;
struct MatchScreen;

/// One match: builds the arena and the tanks, owns every entity, advances the simulation once
/// per fixed update, resolves collisions, detects the end of the match and reacts to the players.
class GamePlayState : public GameState {
public:
    GamePlayState(Application* application, const std::shared_ptr<Sounder>& sounder);
    ~GamePlayState() override;

    void update() override;
    void draw(Drawer& drawer, float interpolation) override;
    void keyPressed(const std::wstring& action, const std::wstring& keyName, int modifier) override;
    void keyReleased(const std::wstring& action, const std::wstring& keyName, int modifier) override;
    void joystickAxis(const std::wstring& action, float value, int joystick, int axisIndex) override;
    void mouseButtonPressed(int button, const TwoFloats& position) override;
    void mouseMoved(const TwoFloats& position) override;
    /// Another program took the input focus: the match waits for the players.
    void focusLost() override;
    std::wstring getName() override { return L"GamePlayState"; }
    /// A pad that takes a seat of this match plays it at once; one removed leaves its seat to the computer.
    void padConnected(int slot, const std::wstring& name) override;
    void padDisconnected(int slot, const std::wstring& name) override;

    /// Freezes the match (no updates, music ducked) and shows "Paused" with the reason line under it,
    /// if any, until a key or button is pressed. Pausing a paused match only replaces a given reason.
    void pause(const std::wstring& reason = L"");
    /// Lets the match go on and the music back up.
    void resume();
    bool isPaused() const { return paused; }
    const std::wstring& getPauseReason() const { return pauseReason; }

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

    /// Sparks, shake and (once per update) a flash of the arena colours.
    void collisionFlash(TwoFloats point);
    /// What an exploding mine leaves besides its shockwave: triggers, then a field if any field effect is on.
    void explodeMine(const std::shared_ptr<Mine>& mine);
    void setHudText(int playerIndex, const std::wstring& text, const ThreeFloats& colour);
    /// Something players hear about happened at `at`: its sound effect plays after this update, its OSC note now.
    void announce(GameEvent event, TwoFloats at);

    // The play-state features effects switch on; each also updates what already exists.
    void enableShotsCollectPickups();
    void enableBulletsTriggerMines();
    void enableCamouflageMines();
    /// Bullets an effect adds (explosions, fields) carry the primary shot's effects too.
    void enableRecursiveShots() { recursiveShots = true; }
    void startTurnBasedMode();

    /// The first living tank at or after index `start` in list order, wrapping, other than
    /// `excluded`; -1 when there is none (the search never goes round twice).
    int livingTankFrom(int start, const Tank* excluded) const;
    /// A random place at least 64 units clear of every entity; false, with the last try in place, after a bounded
    /// number of tries.
    bool findFreePlace(TwoFloats& place);

    TwoFloats getAreaSize() const { return areaSize; }
    TwoFloats getTopLeft() const;
    TwoFloats getBottomRight() const;
    const std::shared_ptr<RumblorGlobalData>& getGlobalDataPtr() const { return globalData; }
    /// The mixer, or empty when the state was built without one.
    const std::shared_ptr<Sounder>& getSounder() const { return sounder; }
    const sfx::SoundEffects& getSoundEffects() const { return soundEffects; }
    bool isGameOver() const { return gameOver; }
    /// Countdown, play, result, scoreboard or the session's end.
    const MatchPhases& getPhases() const { return phases; }
    /// The controls screen, opened from the pause with F1.
    const ControlsPanel& getControls() const { return controls; }
    const std::wstring& getResultText() const;
    const ThreeFloats& getResultColour() const;
    const DebugConsole& getConsole() const;
    /// The effect typed at the console or collected; empty when no effect has that name.
    std::wstring applyModifierByName(const std::wstring& name);

    /// A seat of this match: played by the computer (at a level) or by a person.
    struct MatchSeat {
        bool computer = false;
        int level = 1;
    };
    const MatchSeat& getMatchSeat(int seat) const { return matchSeats[static_cast<size_t>(seat)]; }
    /// Hands a seat to the computer or to its person; recorded in the replay.
    void setMatchSeat(int seat, bool computer, int level);
    /// Updates run so far (the replay's clock).
    int getUpdateCount() const { return updateCount; }
    /// What this match has recorded so far (seed, settings, seats, inputs, hashes), as a replay up to now.
    Replay getRecording() const {
        Replay copy = recording;
        if (!replayWritten) copy.updates = updateCount;
        return copy;
    }
    /// Playing back a replay: the players' input is ignored, except "Escape".
    bool isReplaying() const { return playback != nullptr; }
    /// The first update whose world differed from the replay's hash; -1 while all agree.
    int getReplayMismatch() const { return replayMismatch; }
    /// Whether the replay has been fed in full.
    bool isReplayFinished() const { return playback && updateCount >= playback->updates; }
    /// Hands a seat (player index 0..3) to the computer at that level; it then acts, from the next update on,
    /// through the same controls a person holds. A seat without a tank is ignored.
    void setComputerPlayer(int player, ComputerLevel level);
    /// Gives a seat back to a person: the computer lets go of every control it holds.
    void clearComputerPlayer(int player);
    /// The computer playing that seat, or null when a person (or nobody) plays it.
    const ComputerPlayer* getComputerPlayer(int player) const;

    /// Background, border and accent colours with their tweens, and the shake.
    ArenaFrame arena;

    std::vector<std::weak_ptr<Collidable>> collidables;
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
    float turnMarkerPhase = 0.0f;
    std::shared_ptr<PickupGenerator> pickupGenerator;
    SparkEmitter sparks;
    int flashesLeft = 1;
    bool gameOver = false;
    /// What the match shows over the arena: HUD lines, pickup banner, result, console, snow, pause texts.
    std::unique_ptr<MatchScreen> screen;
    /// The collision pass tries every pair instead of asking the grid (the reference).
    bool fullCollisionPass = false;
    /// The grid pass checks after every reaction that no entry moved unnoticed, counting misses.
    bool checkCollisionGrid = false;
    unsigned long collisionGridMisses = 0;

private:
    void buildWalls();
    /// A wall in the typed list only; the constructor adds all walls to the collision list at once.
    void addWallToList(TwoFloats position);
    void buildTanks(int players);
    void startMusic();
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
    /// One pair of the pass: the contact test and both reactions; true when a reaction may have run.
    bool visitPair(std::shared_ptr<Collidable>& a, std::shared_ptr<Collidable>& b, float ax, float ay, float ra,
                   bool fastMode);
    /// Brings the grid up to date after entries `first` and `second` (or none) reacted; true when
    /// other entries changed too (added, or placed from outside).
    bool syncCollisionGrid(size_t first, size_t second);
    /// True when the entity met the border wall.
    bool checkArenaBounds(std::shared_ptr<Collidable>& entity);
    /// The tank an action's player number names, or null.
    Tank* tankForAction(const std::wstring& action);
    /// A tank control pressed or released, by a person or a computer player ("P2Left").
    void routeTankAction(const std::wstring& action, bool pressed);
    /// Each computer player decides and its changed controls are pressed or released like keys.
    void runComputerPlayers();
    void handleConsoleKey(const std::wstring& keyName, int modifier);
    void sendOscEvent(const wchar_t* address, float seconds);
    void drawHud(Drawer& drawer);
    /// Seats and recording at the start of a match: from the replay being played, or from the game data.
    void setUpSeats();
    /// Takes the replay waiting in the game data, with its seed and settings, and notes this match's own.
    void takeReplay();
    /// One step of the match itself.
    void updateWorld();
    /// The player (0..3) a "P<n>..." action names, or -1.
    static int playerOfAction(const std::wstring& action);
    /// The tank a player action reaches from the keyboard or a pad (-1: none).
    int routeAction(const std::wstring& action, bool fromPad) const;
    /// A person's press reached a computer seat: the seat becomes theirs and the computer lets go.
    void dropIn(int seat, bool fromPad);
    /// An input that reached the match, recorded or replayed.
    void applyInput(const Replay::Event& event);
    /// Feeds the replay's inputs of this update.
    void feedReplay();
    /// Counts the update, records or checks the world hash, and writes the replay when the match ends.
    void finishUpdate();
    void writeReplay();
    void drawPause(Drawer& drawer);
    /// The round's phases begin: the countdown unless the replay or the game data says otherwise, and a
    /// fresh session when none goes on.
    void startRound();
    /// One update of the phases; the round's result goes into the session once.
    void advancePhases();
    void finishRound();
    /// "R" on the scoreboard or the session's end: the next round (or a new session).
    void continueSession();
    /// "PLAYER 3 JOINS — KEYBOARD" for a couple of seconds.
    void showJoinBanner(int seat, bool fromPad);
    /// The countdown and tags, the join banner, the scoreboard and the session's end.
    void drawRounds(Drawer& drawer);
    /// The controls screen changed a binding: the keyboard layouts are learnt again.
    void learnBindings();
    /// Whether a press asks for a pause during a match.
    static bool isPauseKey(const std::wstring& action, const std::wstring& keyName);

    TwoFloats areaSize;
    /// The entries of the running collision pass, locked; kept to reuse their storage.
    std::vector<std::shared_ptr<Collidable>> collisionEntries;
    CollisionGrid collisionGrid;
    unsigned long gridRepositions = 0;
    /// Which dead tanks have left the collision list.
    std::vector<bool> tankForgotten;
    std::shared_ptr<Sounder> sounder;
    std::shared_ptr<RumblorGlobalData> globalData;
    sfx::SoundEffects soundEffects;

    std::array<MatchSeat, 4> matchSeats{};
    /// The tank each keyboard layout drives in this match.
    std::array<int, 4> keyboardRoutes{-1, -1, -1, -1};
    Replay recording;
    std::shared_ptr<const Replay> playback;
    size_t playbackNext = 0;
    int updateCount = 0;
    int replayMismatch = -1;
    bool replayWritten = false;
    /// The seat whose pad was pulled out while the match waits; it goes to the computer on resume unless the
    /// pad is back.
    int seatLostPad = -1;
    bool paused = false;
    std::wstring pauseReason;
    /// The picture stays where it stood when the match froze.
    float pausedInterpolation = 0.0f;
    float lastInterpolation = 0.0f;
    /// The key that paused or resumed; its other actions in the same press and its repeats do nothing.
    std::wstring latchedKey;
    struct ComputerSeat {
        std::unique_ptr<ComputerPlayer> player;
        HeldControls held;
    };
    std::array<ComputerSeat, 4> computerSeats;
    MatchPhases phases;
    bool roundRecorded = false;
    int joinBannerTimer = 0;
    ControlsPanel controls{nullptr};
    /// The key the controls screen took, until released (its other actions are the same press).
    std::wstring lastPanelKey;
};
