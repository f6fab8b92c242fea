#include "src/game/GamePlayState.h"

#include <numbers>

#include "src/ai/ComputerPlayer.h"
#include "src/game/ArenaLayout.h"
#include "src/game/Bullet.h"
#include "src/game/MADButton.h"
#include "src/game/MatchScreen.h"
#include "src/game/Mine.h"
#include "src/game/Puddle.h"
#include "src/RumblorGlobalData.h"
#include "src/game/ShockwaveEntity.h"
#include "src/game/Tank.h"
#include "src/game/Wall.h"
#include "src/game/pickups/Pickup.h"
#include "src/game/pickups/PickupGenerator.h"
#include "helper/Application.h"
#include "helper/DebugLog.h"
#include "helper/Random.h"
#include "sound/Sounder.h"

namespace {
constexpr int kTurnUpdates = 45;
constexpr int kTurnPauseUpdates = 15;
} // namespace

GamePlayState::GamePlayState(Application* application, const std::shared_ptr<Sounder>& theSounder)
    : GameState(application), screen(std::make_unique<MatchScreen>(getDrawingSize().x)), areaSize(getDrawingSize()),
      sounder(theSounder) {
    const float h = areaSize.y;
    screen->resultPosition = {-1000.0f, h / 2.0f + arenaLayout::kCentreTextDrop};
    screen->resultTween.start = screen->resultPosition;
    screen->resultTween.end = {0.0f, h / 2.0f + arenaLayout::kCentreTextDrop};

    globalData = RumblorGlobalData::from(getGlobalData());
    if (!globalData) {
        DEBUG_LOG(L"src/game/GamePlayState.cpp", 31, L"GamePlayState: No game data; playing with the defaults.");
        globalData = std::make_shared<RumblorGlobalData>();
    }
    takeReplay();
    recording.seed = getRandomCounter();
    globalData->modifierRegistry.reset();
    soundEffects.setMixer(sounder);
    soundEffects.setEnabled(globalData->effectsOn);
    soundEffects.setWidth(areaSize.x);

    screen->snowflakes.initialise();
    if (playback) screen->snowflakes.setEnabled(playback->snow);
    if (screen->snowflakes.isEnabled()) screen->snowflakes.setDensity(globalData->snowflakeDensity);
    buildWalls();
    borderWall = std::make_shared<Wall>(TwoFloats{0.0f, 0.0f});
    recording.snow = screen->snowflakes.isEnabled();
    buildTanks(globalData->numPlayers);
    pickupGenerator = createPickupGenerator(*globalData);
    pickupGenerator->spawnInitial(*this, globalData->maxPickups);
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
    if (!playback && !replayWritten && updateCount > 0) writeReplay();
}

const std::wstring& GamePlayState::getResultText() const {
    return screen->resultText;
}

const ThreeFloats& GamePlayState::getResultColour() const {
    return screen->resultColour;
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
        setRandomCounter(playback->seed);
        DEBUG_LOG(L"src/game/GamePlayState.cpp", 71,
                  L"GamePlayState: Playing back a replay of " << playback->updates << L" updates.");
    }
    const RumblorGlobalData& data = *globalData;
    recording.players = data.numPlayers;
    recording.generator = data.pickupGeneratorName;
    recording.maxPickups = data.maxPickups;
    recording.screenShake = data.screenShake;
    recording.backgroundFlash = data.backgroundFlash;
    recording.borderFlash = data.borderFlash;
    recording.snowflakeDensity = data.snowflakeDensity;
    recording.osc = data.oscEnabled;
}

void GamePlayState::buildWalls() {
    using namespace arenaLayout;
    const float w = areaSize.x;
    const float h = areaSize.y;
    const float x1 = kColumnInset;
    const float dx = (w - 2.0f * kColumnInset) / 3.0f;
    const float hangingTop = kHangingColumnTop;
    const float standingTop = h - kStandingColumnRise;
    // Two columns hang from the top, two stand on the bottom, and a row crosses the middle.
    for (int i = 0; i < kWallsPerLine; ++i) addWallToList({x1, hangingTop + kWallStep * static_cast<float>(i)});
    for (int i = 0; i < kWallsPerLine; ++i) addWallToList({x1 + dx, standingTop + kWallStep * static_cast<float>(i)});
    for (int i = 0; i < kWallsPerLine; ++i)
        addWallToList({x1 + 2.0f * dx, hangingTop + kWallStep * static_cast<float>(i)});
    for (int i = 0; i < kWallsPerLine; ++i)
        addWallToList({x1 + 3.0f * dx, standingTop + kWallStep * static_cast<float>(i)});
    const float rowY = (h - kRowCentreInset) / 2.0f + kRowCentreOffset;
    for (int i = 0; i < kWallsPerLine; ++i) addWallToList({kRowInset + kWallStep * static_cast<float>(i), rowY});
    for (int i = 0; i < kWallsPerLine; ++i) addWallToList({w - kRowInset - kWallStep * static_cast<float>(i), rowY});
    for (const auto& wall : walls) collidables.push_back(wall);
}

void GamePlayState::buildTanks(int players) {
    using namespace arenaLayout;
    const float w = areaSize.x;
    const float h = areaSize.y;
    const float bottom = h - kStartInset;
    const float top = kTopStartY;
    struct Start {
        float x;
        bool onBottomRow;
    };
    // Players take turns between the bottom row and the top row, from left to right.
    std::vector<Start> starts{{kStartInset, true}};
    if (players <= 2) {
        starts.push_back({w - kStartInset, false});
    } else if (players == 3) {
        starts.push_back({w / 2.0f, false});
        starts.push_back({w - kStartInset, true});
    } else {
        const float s = (w - 2.0f * kStartInset) / 3.0f;
        starts.push_back({kStartInset + s, false});
        starts.push_back({kStartInset + 2.0f * s, true});
        starts.push_back({kStartInset + 3.0f * s, false});
    }
    for (size_t i = 0; i < starts.size(); ++i) {
        const TwoFloats centre{starts[i].x, starts[i].onBottomRow ? bottom : top};
        // Tanks on the bottom row face up the arena.
        const float facing = starts[i].onBottomRow ? std::numbers::pi_v<float> : 0.0f;
        tanks.push_back(std::make_shared<Tank>(centre, game::kPlayerColours[i], static_cast<int>(i), facing));
        screen->hudEntries.push_back(
            MatchScreen::HudEntry{L"", TextCache{}, {kHudLabelX[i], kHudMessageY}, game::kWhite});
    }
    for (const auto& tank : tanks) collidables.push_back(tank);
    tankForgotten.assign(tanks.size(), false);
}

void GamePlayState::startMusic() {
    // A restart keeps the music that is already playing.
    if (sounder && !sounder->isMusicPlaying() && globalData->musicOn) sounder->playMusic(L"Music");
}

TwoFloats GamePlayState::getTopLeft() const {
    return {game::kArenaLeft, game::kArenaTop};
}

TwoFloats GamePlayState::getBottomRight() const {
    return {areaSize.x - game::kArenaRightMargin, areaSize.y - game::kArenaBottomMargin};
}

void GamePlayState::update() {
    // A paused match is frozen whole: nothing moves, nothing is sent.
    if (paused) return;
    feedReplay();
    updateWorld();
    advancePhases();
    finishUpdate();
}

void GamePlayState::updateWorld() {
    const TwoFloats topLeft = getTopLeft();
    const TwoFloats bottomRight = getBottomRight();
    globalData->oscOutput.update(getApplication()->getTicks());
    // The effects asked for by the last update: an update's identical events play as one voice.
    soundEffects.flush();
    screen->consoleKeyAllowed = true;
    if (screen->snowflakes.isEnabled()) screen->snowflakes.update();

    updateBudgets();
    sparks.update();
    arena.updateColours();
    if (gameOver && !screen->resultTween.isFinished()) screen->resultTween.update(1.0f);
    arena.updateShake();
    screen->pickupBanner.update();
    if (gameOver) return;
    // The countdown: nobody moves or fires, the computer players included; held keys wait for "GO!".
    if (!phases.playersAct()) return;
    runComputerPlayers();

    const bool running = !turnBased || turnTime > 0;
    if (running) advanceEntities();
    driveTanks();
    if (madButton) madButton->update(topLeft, bottomRight);
    if (running) settleUpdate();
    if (turnBased) advanceTurns();
}

void GamePlayState::updateBudgets() {
    bulletBudget = arenaLayout::kCrowdedBulletBudget;
    for (const arenaLayout::Budget& step : arenaLayout::kBulletBudgets) {
        if (bullets.size() < step.below) {
            bulletBudget = step.budget;
            break;
        }
    }
    // Beyond the last step the shockwave budget stays where the last update left it.
    for (const arenaLayout::Budget& step : arenaLayout::kShockwaveBudgets) {
        if (shockwaves.size() < step.below) {
            shockwaveBudget = step.budget;
            break;
        }
    }
    flashesLeft = 1;
}

void GamePlayState::advanceEntities() {
    const TwoFloats topLeft = getTopLeft();
    const TwoFloats bottomRight = getBottomRight();
    for (size_t i = shockwaves.size(); i-- > 0;) {
        if (shockwaves[i]->grow()) shockwaves.erase(shockwaves.begin() + static_cast<long>(i));
    }
    for (size_t i = 0; i < bullets.size(); ++i) {
        std::shared_ptr<Bullet> bullet = bullets[i];
        bullet->update(topLeft, bottomRight, *this);
    }
    for (const auto& puddle : puddles) puddle->update();
    for (size_t i = mines.size(); i-- > 0;) {
        std::shared_ptr<Mine> mine = mines[i];
        const bool arming = mine->armingTimer > 0;
        if (mine->update()) {
            explodeMine(mine);
            // Triggers only append, so the mine is still at index i.
            mines.erase(mines.begin() + static_cast<long>(i));
            announce(GameEvent::MineExploded, mine->getPosition());
        } else if (arming && mine->armingTimer == 0) {
            announce(GameEvent::MineArmed, mine->getPosition());
        }
    }
    // Creatures that join the list during the round (a spawner's zombie) have their update in it too.
    creatureIndex.beginRound(creatures, areaSize.x, areaSize.y);
    for (size_t i = 0; i < creatures.size(); ++i) {
        std::shared_ptr<NPC> creature = creatures[i];
        creature->update(*this);
        creatureIndex.moved(i);
    }
    creatureIndex.endRound();
}

void GamePlayState::driveTanks() {
    // In turn-based mode only the player whose turn it is drives, and only during the turn.
    if (turnBased && turnTime < 1) return;
    const TwoFloats topLeft = getTopLeft();
    const TwoFloats bottomRight = getBottomRight();
    for (size_t i = 0; i < tanks.size(); ++i) {
        Tank& tank = *tanks[i];
        if (tank.isDead()) continue;
        if (!turnBased || static_cast<int>(i) == currentTurn) tank.updateMovement(*this, topLeft, bottomRight);
        if (!tank.isDead()) tank.updateWeapons(*this, topLeft, bottomRight);
    }
}

void GamePlayState::settleUpdate() {
    // Tanks killed outside the collision pass (by their own effects) must not be met in it.
    for (size_t i = 0; i < tanks.size(); ++i) {
        if (tanks[i]->isDead() && !tankForgotten[i]) {
            forgetCollidable(tanks[i].get());
            tankForgotten[i] = true;
        }
    }
    resolveCollisions();
    resolveTankDeaths();
    detectEndOfMatch();
    collectPickups();
    if (madButton && madButton->pressed) pressMADButton();
    removeSpentBullets();
    removeDeadCreatures();
    pruneCollidables();
}

void GamePlayState::resolveTankDeaths() {
    for (size_t i = 0; i < tanks.size(); ++i) {
        Tank& tank = *tanks[i];
        if (tank.isDead() || tank.armour > 0.0f) continue;
        addShockwave(tank.getPosition(), tank.colour);
        announce(GameEvent::TankDestroyed, tank.getPosition());
        tank.die();
        collisionFlash(tank.getPosition());
        forgetCollidable(&tank);
        tankForgotten[i] = true;
    }
}

void GamePlayState::detectEndOfMatch() {
    if (!screen->resultText.empty()) return;
    int alive = 0;
    int firstAlive = -1;
    for (size_t i = 0; i < tanks.size(); ++i) {
        if (tanks[i]->isDead()) continue;
        if (firstAlive < 0) firstAlive = static_cast<int>(i);
        ++alive;
    }
    if (alive > 1) return;
    gameOver = true;
    if (alive == 1) {
        screen->resultText = L"Player" + std::to_wstring(firstAlive + 1) + L" Wins!";
        screen->resultColour = tanks[static_cast<size_t>(firstAlive)]->colour;
        announce(GameEvent::MatchWon, {-1.0f, 0.0f});
    } else {
        screen->resultText = L"Humiliating Draw!";
        screen->resultColour = game::kDrawColour;
        announce(GameEvent::MatchDrawn, {-1.0f, 0.0f});
    }
}

void GamePlayState::removeSpentBullets() {
    for (size_t i = bullets.size(); i-- > 0;) {
        std::shared_ptr<Bullet> bullet = bullets[i];
        if (!bullet->spent) continue;
        collisionFlash(bullet->getPosition());
        bullet->die(*this);
        // Death effects only append, so the bullet is still at index i.
        bullets.erase(bullets.begin() + static_cast<long>(i));
        announce(GameEvent::BulletDeath, bullet->getPosition());
    }
}

void GamePlayState::removeDeadCreatures() {
    for (size_t i = creatures.size(); i-- > 0;) {
        if (!creatures[i]->isDead()) continue;
        collisionFlash(creatures[i]->getPosition());
        creatures.erase(creatures.begin() + static_cast<long>(i));
    }
}

void GamePlayState::advanceTurns() {
    if (turnTime < 1) {
        if (turnPause > 0) {
            turnPause -= 1;
            if (turnPause == 0) {
                currentTurn = nextLivingTank(currentTurn);
                tanks[static_cast<size_t>(currentTurn)]->clearTargetSpeed();
            }
        } else if (tanks[static_cast<size_t>(currentTurn)]->hasInput()) {
            // The new player's input counts from the update after the hand-over.
            turnTime = kTurnUpdates;
        }
    } else {
        turnTime -= 1;
        if (turnTime == 0) turnPause = kTurnPauseUpdates;
    }
    turnMarkerPhase += 0.01f;
    if (turnMarkerPhase > 1.0f) turnMarkerPhase -= 1.0f;
}

int GamePlayState::livingTankFrom(int start, const Tank* excluded) const {
    const int n = static_cast<int>(tanks.size());
    for (int step = 0; step < n; ++step) {
        const int candidate = (start + step) % n;
        const Tank* tank = tanks[static_cast<size_t>(candidate)].get();
        if (!tank->isDead() && tank != excluded) return candidate;
    }
    return -1;
}

int GamePlayState::nextLivingTank(int from) const {
    const int next = livingTankFrom(from + 1, nullptr);
    return next < 0 ? from : next;
}

void GamePlayState::startTurnBasedMode() {
    int i = randomInt(static_cast<int>(tanks.size()));
    turnBased = true;
    if (tanks[static_cast<size_t>(i)]->isDead()) i = nextLivingTank(i);
    turnTime = 0;
    turnPause = kTurnPauseUpdates;
    currentTurn = i;
    tanks[static_cast<size_t>(i)]->clearTargetSpeed();
}

std::wstring GamePlayState::applyModifierByName(const std::wstring& name) {
    return globalData->modifierRegistry.applyByName(*this, name);
}
