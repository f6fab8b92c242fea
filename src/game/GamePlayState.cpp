#include "src/game/GamePlayState.h"

#include "src/ai/ComputerPlayer.h"
#include "src/game/ArenaLayout.h"
#include "src/game/GameConstants.h"
#include "src/game/GamePlayStateSlot.h"
#include "src/game/MatchScreen.h"
#include "src/game/MatchWorld.h"
#include "src/RumblorGlobalData.h"
#include "src/game/Tank.h"
#include "src/online/OnlineGame.h"
#include "helper/Application.h"
#include "helper/DebugLog.h"
#include "helper/Random.h"
#include "sound/Sounder.h"

GamePlayState::GamePlayState(Application* application, const std::shared_ptr<Sounder>& theSounder)
    : GameState(application), screen(std::make_unique<MatchScreen>(getDrawingSize().x)), areaSize(getDrawingSize()),
      sounder(theSounder) {
    const float h = areaSize.y;
    screen->resultPosition = {-1000.0f, h / 2.0f + arenaLayout::kCentreTextDrop};
    screen->resultTween.start = screen->resultPosition;
    screen->resultTween.end = {0.0f, h / 2.0f + arenaLayout::kCentreTextDrop};

    globalData = RumblorGlobalData::from(getGlobalData());
    if (!globalData) {
        DEBUG_LOG(L"src/game/GamePlayState.cpp", 24, L"GamePlayState: No game data; playing with the defaults.");
        globalData = std::make_shared<RumblorGlobalData>();
    }
    takeOnlineMatch();
    takeReplay();
    globalData->modifierRegistry.reset();
    soundEffects.setMixer(sounder);
    soundEffects.setEnabled(globalData->effectsOn);
    soundEffects.setWidth(areaSize.x);

    screen->snowflakes.initialise();
    if (screen->snowflakes.isEnabled()) screen->snowflakes.setDensity(globalData->snowflakeDensity);

    MatchWorld::Setup setup;
    setup.areaSize = areaSize;
    setup.players = globalData->numPlayers;
    setup.seed = recording.seed;
    setup.effects = &globalData->modifierRegistry;
    setup.pickupGenerator = globalData->pickupGeneratorName;
    setup.maxPickups = globalData->maxPickups;
    matchWorld = std::make_unique<MatchWorld>(setup);
    for (size_t i = 0; i < matchWorld->tanks.size(); ++i) {
        screen->hudEntries.push_back(MatchScreen::HudEntry{
            L"", TextCache{}, {arenaLayout::kHudLabelX[i], arenaLayout::kHudMessageY}, game::kWhite});
    }
    handleWorldEvents();
    setUpSeats();
    startRound();
    controls = ControlsPanel(globalData->keys);
    startMusic();
}

GamePlayState::~GamePlayState() {
    // Nothing updates the notes outside a match: a receiving synthesizer would hold them.
    if (globalData) globalData->oscOutput.releaseAll();
    // The next state (the options screen, a new match) hears the music at its own level.
    if (paused && sounder) sounder->setMusicLevel(1.0f);
    // A match left before its end is recorded too.
    if (holding) {
        if (!replaySaved && updateCount > 0) saveReplayFile();
    } else if (!playback && !replayWritten && updateCount > 0) {
        writeReplay();
    }
    if (online) online->detach(this);
}

bool GamePlayState::isGameOver() const {
    return matchWorld->isGameOver();
}

const std::wstring& GamePlayState::getResultText() const {
    return matchWorld->getResultText();
}

const ThreeFloats& GamePlayState::getResultColour() const {
    return matchWorld->getResultColour();
}

const DebugConsole& GamePlayState::getConsole() const {
    return screen->console;
}

void GamePlayState::takeReplay() {
    if (globalData->pendingReplay) {
        playback = std::move(globalData->pendingReplay);
        globalData->pendingReplay.reset();
        // The match starts from the recorded seed and settings, whatever the options screen says.
        RumblorGlobalData& data = *globalData;
        data.setNumPlayers(playback->players);
        data.setPickupGeneratorName(playback->generator);
        data.setMaxPickups(playback->maxPickups);
        data.setScreenShake(playback->screenShake);
        data.setBackgroundFlash(playback->backgroundFlash);
        data.setBorderFlash(playback->borderFlash);
        data.setSnowflakeDensity(playback->snowflakeDensity);
        data.setOscEnabled(playback->osc);
        DEBUG_LOG(L"src/game/GamePlayState.cpp", 88,
                  L"GamePlayState: Playing back a replay of " << playback->updates << L" updates.");
    }
    const RumblorGlobalData& data = *globalData;
    // The world's stream is its own: drawing the match cannot change it, and two matches started in the
    // same second still differ.
    if (playback) {
        recording.seed = playback->seed;
    } else if (online) {
        recording.seed = online->roundSeed();
    } else if (data.matchSeed) {
        recording.seed = *data.matchSeed;
    } else {
        recording.seed = freshRandomSeed();
    }
    recording.players = data.numPlayers;
    recording.generator = data.pickupGeneratorName;
    recording.maxPickups = data.maxPickups;
    recording.screenShake = data.screenShake;
    recording.backgroundFlash = data.backgroundFlash;
    recording.borderFlash = data.borderFlash;
    recording.snowflakeDensity = data.snowflakeDensity;
    recording.osc = data.oscEnabled;
    if (online) {
        // What is this machine's own (snow, OSC) stays out: every machine writes the same replay.
        recording.snowflakeDensity = Replay{}.snowflakeDensity;
        recording.osc = false;
    }
}

void GamePlayState::startMusic() {
    // A restart keeps the music that is already playing.
    if (sounder && !sounder->isMusicPlaying() && globalData->musicOn) sounder->playMusic(L"Music");
}

void GamePlayState::update() {
    if (online) {
        updateOnline();
        return;
    }
    // A paused match is frozen whole: nothing moves, nothing is sent.
    if (paused) return;
    feedReplay();
    updateWorld();
}

void GamePlayState::updateWorld() {
    animateScreen();
    screen->consoleKeyAllowed = true;
    simulateUpdate();
}

void GamePlayState::simulateUpdate() {
    computerInputs.clear();
    // The countdown: nobody moves or fires, the computer players included; held keys wait for "GO!".
    if (phases.playersAct()) {
        if (!matchWorld->isGameOver()) runComputerPlayers();
        matchWorld->update(computerInputs);
        handleWorldEvents();
    }
    advancePhases();
    finishUpdate();
}

void GamePlayState::animateScreen() {
    globalData->oscOutput.update(getApplication()->getTicks());
    // The effects asked for by the last update: an update's identical events play as one voice.
    soundEffects.flush();
    if (screen->snowflakes.isEnabled()) screen->snowflakes.update();
    flashesLeft = 1;
    sparks.update();
    arena.updateColours();
    if (matchWorld->isGameOver() && !screen->resultTween.isFinished()) screen->resultTween.update(1.0f);
    arena.updateShake();
    screen->pickupBanner.update();
}

void GamePlayState::handleWorldEvents() {
    for (const MatchEvent& event : matchWorld->getEvents()) {
        // The HUD lines are the match's own record of who killed whom; the rest waits, online, until final.
        if (event.kind == MatchEvent::Kind::HudText) {
            setHudText(event.player, event.text, event.colour);
        } else if (holding && !heldUpdates.empty()) {
            heldUpdates.back().events.push_back(event);
        } else {
            present(event);
        }
    }
    matchWorld->clearEvents();
}

void GamePlayState::present(const MatchEvent& event) {
    switch (event.kind) {
    case MatchEvent::Kind::Announce: announce(event.event, event.at); break;
    case MatchEvent::Kind::Flash: collisionFlash(event.at); break;
    case MatchEvent::Kind::Banner: screen->pickupBanner.addLine(event.text, event.colour); break;
    case MatchEvent::Kind::HudText: setHudText(event.player, event.text, event.colour); break;
    }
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

void GamePlayState::setHudText(int playerIndex, const std::wstring& text, const ThreeFloats& colour) {
    if (playerIndex < 0 || playerIndex >= static_cast<int>(screen->hudEntries.size())) return;
    MatchScreen::HudEntry& entry = screen->hudEntries[static_cast<size_t>(playerIndex)];
    entry.text = text;
    entry.colour = colour;
    entry.layout.clear();
}

void GamePlayState::announce(GameEvent event, TwoFloats at) {
    const GameEventSound& sound = soundOf(event);
    if (sound.effect != sfx::Effect::Count) soundEffects.request(sound.effect, at.x);
    if (sound.oscAddress) sendOscEvent(sound.oscAddress, sound.oscSeconds);
}

void GamePlayState::sendOscEvent(const wchar_t* address, float seconds) {
    if (!globalData->oscEnabled) return;
    static const int kScale[7] = {0, 2, 4, 5, 7, 9, 11};
    const int note = 48 + 4 * kScale[randomInt(7)];
    globalData->oscOutput.playNote(address, note, seconds);
}

std::wstring GamePlayState::applyModifierByName(const std::wstring& name) {
    std::wstring applied = matchWorld->applyEffect(name);
    handleWorldEvents();
    return applied;
}
