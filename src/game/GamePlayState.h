#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "src/ArenaFrame.h"
#include "src/ai/ComputerLevel.h"
#include "src/game/BulletFactory.h"
#include "src/game/DebugConsole.h"
#include "src/game/GameConstants.h"
#include "widgets/Tweener.h"
#include "src/game/SparkEmitter.h"
#include "src/game/TextCache.h"
#include "src/effects/Snowfall.h"
#include "helper/GameState.h"
#include "src/game/hooks/ModifierHooks.h"
#include "src/game/pickups/PickupTextBanner.h"

class Bee;
class Bullet;
class Collidable;
class ComputerPlayer;
class MADButton;
class Mine;
class NPC;
class Pickup;
class PickupGenerator;
class Puddle;
class RumblorGlobalData;
class ShockwaveEntity;
class GenericFileSounder;
class Sounder;
class Tank;
class Turret;
class Wall;
class Zombie;

/// One match: builds the arena and the tanks, owns every entity, advances the simulation once
/// per fixed update, resolves collisions, detects the end of the match and reacts to the players.
class GamePlayState : public GameState {
public:
    /// One "Killed by" line under a player's HUD.
    struct HudEntry {
        std::wstring text;
        TextCache layout;
        TwoFloats position;
        ThreeFloats colour;
    };

    GamePlayState(Application* application, std::shared_ptr<Sounder> sounder);
    ~GamePlayState() override;

    void update() override;
    void draw(Drawer& drawer, float interpolation) override;
    void keyPressed(const std::wstring& action, const std::wstring& keyName, int modifier) override;
    void keyReleased(const std::wstring& action, const std::wstring& keyName, int modifier) override;
    void joystickAxis(const std::wstring& action, float value, int joystick, int axisIndex) override;
    void mouseButtonPressed(int button, const TwoFloats& position) override;
    /// Another program took the input focus: the match waits for the players.
    void focusLost() override;
    std::wstring getName() override { return L"GamePlayState"; }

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
    void addNPC(std::shared_ptr<NPC> creature);
    void addMADButton(TwoFloats position);
    /// A pickup carrying that effect, at a random place clear of every entity if one is found.
    void spawnPickup(const std::wstring& effectName);

    /// Sparks, shake and (once per update) a flash of the arena colours.
    void collisionFlash(TwoFloats point);
    /// What an exploding mine leaves besides its shockwave: triggers, then a field if any field effect is on.
    void explodeMine(const std::shared_ptr<Mine>& mine);
    void setHudText(int playerIndex, const std::wstring& text, const ThreeFloats& colour);

    void enableShotsCollectPickups();
    void enableBulletsTriggerMines();
    void enableCamouflageMines();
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
    const std::shared_ptr<GenericFileSounder>& getSounder() const { return sounder; }
    bool isGameOver() const { return gameOver; }
    const std::wstring& getResultText() const { return resultText; }
    const ThreeFloats& getResultColour() const { return resultColour; }
    const DebugConsole& getConsole() const { return console; }
    /// The effect typed at the console or collected; empty when no effect has that name.
    std::wstring applyModifierByName(const std::wstring& name);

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

    std::vector<HudEntry> hudEntries;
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
    PickupTextBanner pickupBanner;
    bool gameOver = false;
    std::wstring resultText;
    TextCache resultLayout;
    ThreeFloats resultColour;
    TwoFloats resultPosition;
    STweener<TwoFloats> resultTween{&resultPosition, 0.01f};
    DebugConsole console;
    bool consoleKeyAllowed = true;
    Snowfall snowflakes;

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
    void checkArenaBounds(std::shared_ptr<Collidable>& entity);
    /// The tank an action's player number names, or null.
    Tank* tankForAction(const std::wstring& action);
    /// A tank control pressed or released, by a person or a computer player ("P2Left").
    void routeTankAction(const std::wstring& action, bool pressed);
    /// Each computer player decides and its changed controls are pressed or released like keys.
    void runComputerPlayers();
    void handleConsoleKey(const std::wstring& keyName, int modifier);
    void sendOscEvent(const wchar_t* address, float seconds);
    void drawHud(Drawer& drawer);
    void drawPause(Drawer& drawer);
    /// Whether a press asks for a pause during a match.
    static bool isPauseKey(const std::wstring& action, const std::wstring& keyName);

    TwoFloats areaSize;
    /// Which dead tanks have left the collision list.
    std::vector<bool> tankForgotten;
    std::shared_ptr<GenericFileSounder> sounder;
    std::shared_ptr<RumblorGlobalData> globalData;

    bool paused = false;
    std::wstring pauseReason;
    /// The picture stays where it stood when the match froze.
    float pausedInterpolation = 0.0f;
    float lastInterpolation = 0.0f;
    /// The key that paused or resumed; its other actions in the same press and its repeats do nothing.
    std::wstring latchedKey;
    TextCache pausedLayout;
    TextCache pauseReasonLayout;
    struct ComputerSeat {
        std::unique_ptr<ComputerPlayer> player;
        HeldControls held;
    };
    std::array<ComputerSeat, 4> computerSeats;
};
