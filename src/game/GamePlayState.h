#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "helper/GameState.h"
#include "src/ArenaFrame.h"
#include "src/controls/ControlsPanel.h"
#include "src/ai/ComputerLevel.h"
#include "src/game/GameEvents.h"
#include "src/game/MatchEvent.h"
#include "src/game/SparkEmitter.h"
#include "src/replay/Replay.h"
#include "src/session/MatchPhases.h"
#include "src/sfx/SoundEffects.h"

class ComputerPlayer;
class DebugConsole;
class MatchWorld;
class OnlineGame;
class RumblorGlobalData;
class Sounder;
class Tank;
struct MatchScreen;

/// One match on screen: owns the match's world and drives it once per fixed update with the players' and the
/// computer players' controls; shows and sounds what the world did, records or plays back the replay, and keeps
/// the seats, the console and the pause.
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

    /// The match being played: its entities, rules, random stream and update number.
    MatchWorld& world() { return *matchWorld; }
    const MatchWorld& world() const { return *matchWorld; }

    TwoFloats getAreaSize() const { return areaSize; }
    const std::shared_ptr<RumblorGlobalData>& getGlobalDataPtr() const { return globalData; }
    /// The mixer, or empty when the state was built without one.
    const std::shared_ptr<Sounder>& getSounder() const { return sounder; }
    const sfx::SoundEffects& getSoundEffects() const { return soundEffects; }
    bool isGameOver() const;
    /// Countdown, play, result, scoreboard or the session's end.
    const MatchPhases& getPhases() const { return phases; }
    /// The controls screen, opened from the pause with F1.
    const ControlsPanel& getControls() const { return controls; }
    const std::wstring& getResultText() const;
    const ThreeFloats& getResultColour() const;
    const DebugConsole& getConsole() const;
    /// Sparks, shake and (once per update) a flash of the arena colours.
    void collisionFlash(TwoFloats point);
    /// The line under a player's HUD ("Killed by Player2").
    void setHudText(int playerIndex, const std::wstring& text, const ThreeFloats& colour);
    /// Switches on the effect typed at the console; empty when no effect has that name.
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
    /// Whether this round is part of an online match: its updates come from the network's pace.
    bool isOnline() const { return online != nullptr; }
    /// One update of an online match with every seat's input (control bits, and the bit that hands the seat
    /// to the computer); the same inputs play the same update on every machine.
    void stepOnline(const std::array<uint8_t, 4>& seatInputs);
    /// From now on `stepOnline` keeps what each update shows, sounds and logs until `confirmUpdates` says the
    /// update is final, so an update played again after a rollback is never heard twice.
    void holdUntilConfirmed() { holding = true; }
    /// Keeps everything an update changes in that slot: the world, the phases, the seats, the held inputs, the
    /// computer players, the replay so far, the session's score and the HUD lines.
    void saveUpdate(int slot);
    /// Puts the match back as it was saved in that slot; what the updates after it held back is forgotten.
    void restoreUpdate(int slot);
    /// The round's first `updates` updates are final: what they held back is shown, sounded and logged now.
    void confirmUpdates(int updates);
    /// Online: the round is over and the next one waits until every update of this one is final.
    bool isRoundChangeDue() const { return roundChangeDue; }

    /// Background, border and accent colours with their tweens, and the shake.
    ArenaFrame arena;

    SparkEmitter sparks;
    /// Collisions of one update flash the arena colours once; the others only add shake.
    int flashesLeft = 1;
    /// What the match shows over the arena: HUD lines, pickup banner, result, console, snow, pause texts.
    std::unique_ptr<MatchScreen> screen;

private:
    void startMusic();
    /// What the world did in its last update, on screen and in the speakers; then the list is emptied.
    void handleWorldEvents();
    void announce(GameEvent event, TwoFloats at);
    /// The tank an action's player number names, or -1.
    int tankForAction(const std::wstring& action) const;
    /// The world's input for a tank control ("P2Left") pressed, released or pushed; for tank -1 when no tank
    /// has that number.
    TankInput tankInput(const std::wstring& action, TankInput::Kind kind, float value = 0.0f) const;
    /// Each computer player decides and its changed controls are pressed or released like keys.
    void runComputerPlayers();
    void handleConsoleKey(const std::wstring& keyName, int modifier);
    void sendOscEvent(const wchar_t* address, float seconds);
    void drawHud(Drawer& drawer);
    /// Seats and recording at the start of a match: from the replay being played, or from the game data.
    void setUpSeats();
    /// Takes the replay waiting in the game data, with its seed and settings, and notes this match's own.
    void takeReplay();
    /// One step of the match as the screen shows it: the screen's motion, then the simulated update.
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
    /// Joins the online match waiting in the game data, with its settings, if one has started.
    void takeOnlineMatch();
    void updateOnline();
    /// A key or stick of this machine in an online match: it only changes what this machine's seat holds.
    void onlineControl(const std::wstring& action, bool pressed);
    void drawOnline(Drawer& drawer);
    /// What the world did, as the screen and the speakers take it: sparks, flashes, banners, sounds.
    void present(const MatchEvent& event);
    /// The screen's own motion (sparks, colours, shake, banner, snow) for one update.
    void animateScreen();
    /// The simulation of one update after its inputs: computer players, the world, the phases and the count.
    void simulateUpdate();
    /// Writes the recording to the replay file; online only its final updates.
    void saveReplayFile();

    TwoFloats areaSize;
    std::unique_ptr<MatchWorld> matchWorld;
    /// The computer players' controls of this update, fed to the world with it.
    std::vector<TankInput> computerInputs;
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
    std::shared_ptr<OnlineGame> online;
    /// Online: what every seat held in the last update, and what this machine's keys hold now.
    std::array<uint8_t, 4> onlineHeld{};
    uint8_t localControls = 0;
    /// Online: frames in a row in which the other machines' inputs had not come.
    int stalledFrames = 0;

    /// What one update held back until it is final: its events for the screen and speakers, its log entries, and
    /// whether it closed the replay.
    struct HeldUpdate {
        int update = 0;
        std::vector<MatchEvent> events;
        std::vector<std::wstring> log;
        bool replayClosed = false;
    };
    struct UpdateSlot;
    bool holding = false;
    std::deque<HeldUpdate> heldUpdates;
    std::vector<std::unique_ptr<UpdateSlot>> slots;
    /// Updates of this round known to be final.
    int confirmedCount = 0;
    bool roundChangeDue = false;
    bool replaySaved = false;
};
