#include "src/game/MatchWorld.h"

#include <numbers>

#include "src/game/ArenaLayout.h"
#include "src/game/Bullet.h"
#include "src/game/MADButton.h"
#include "src/game/Mine.h"
#include "src/game/Puddle.h"
#include "src/game/ShockwaveEntity.h"
#include "src/game/Tank.h"
#include "src/game/Wall.h"
#include "src/game/modifiers/ModifierRegistry.h"
#include "src/game/pickups/Pickup.h"
#include "src/game/pickups/PickupGenerator.h"

namespace {
constexpr int kTurnUpdates = 45;
constexpr int kTurnPauseUpdates = 15;
/// The longest the world stands still for a turn: a seat whose player walked away must not stop the match.
constexpr int kTurnWaitLimit = 600;
} // namespace

MatchWorld::MatchWorld(const Setup& setup) : areaSize(setup.areaSize), effects(setup.effects) {
    random.counter = setup.seed;
    buildWalls();
    borderWall = std::make_shared<Wall>(TwoFloats{0.0f, 0.0f});
    buildTanks(setup.players);
    pickupGenerator = createPickupGenerator(setup.pickupGenerator, effects);
    pickupGenerator->spawnInitial(*this, setup.maxPickups);
}

MatchWorld::~MatchWorld() = default;

void MatchWorld::buildWalls() {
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

void MatchWorld::buildTanks(int players) {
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
    }
    for (const auto& tank : tanks) collidables.push_back(tank);
    tankForgotten.assign(tanks.size(), false);
}

TwoFloats MatchWorld::getTopLeft() const {
    return {game::kArenaLeft, game::kArenaTop};
}

TwoFloats MatchWorld::getBottomRight() const {
    return {areaSize.x - game::kArenaRightMargin, areaSize.y - game::kArenaBottomMargin};
}

void MatchWorld::applyInput(const TankInput& input) {
    if (input.tank < 0 || input.tank >= static_cast<int>(tanks.size())) return;
    Tank& tank = *tanks[static_cast<size_t>(input.tank)];
    switch (input.kind) {
    case TankInput::Kind::Press: tank.keyDown(input.control); break;
    case TankInput::Kind::Release: tank.keyUp(input.control); break;
    case TankInput::Kind::Axis: tank.axis(input.control, input.value); break;
    }
}

void MatchWorld::update(const std::vector<TankInput>& inputs) {
    ++updateCount;
    updateBudgets();
    if (gameOver) return;
    for (const TankInput& input : inputs) applyInput(input);

    const bool running = !turnBased || turnTime > 0;
    if (running) advanceEntities();
    driveTanks();
    if (madButton) madButton->update(getTopLeft(), getBottomRight());
    if (running) settleUpdate();
    if (turnBased) advanceTurns();
}

void MatchWorld::updateBudgets() {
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
}

void MatchWorld::advanceEntities() {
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

void MatchWorld::driveTanks() {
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

void MatchWorld::settleUpdate() {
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

void MatchWorld::resolveTankDeaths() {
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

void MatchWorld::detectEndOfMatch() {
    if (!resultText.empty()) return;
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
        resultText = L"Player" + std::to_wstring(firstAlive + 1) + L" Wins!";
        resultColour = tanks[static_cast<size_t>(firstAlive)]->colour;
        announce(GameEvent::MatchWon, {-1.0f, 0.0f});
    } else {
        resultText = L"Humiliating Draw!";
        resultColour = game::kDrawColour;
        announce(GameEvent::MatchDrawn, {-1.0f, 0.0f});
    }
}

void MatchWorld::removeSpentBullets() {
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

void MatchWorld::removeDeadCreatures() {
    // The flashes go out last creature first; the dead then leave in one sweep, not one shift of the list each.
    bool anyDead = false;
    for (size_t i = creatures.size(); i-- > 0;) {
        if (!creatures[i]->isDead()) continue;
        collisionFlash(creatures[i]->getPosition());
        anyDead = true;
    }
    if (anyDead) std::erase_if(creatures, [](const std::shared_ptr<NPC>& creature) { return creature->isDead(); });
}

void MatchWorld::advanceTurns() {
    if (turnTime < 1) {
        turnWait += 1;
        if (turnPause > 0) {
            turnPause -= 1;
            if (turnPause == 0) {
                currentTurn = nextLivingTank(currentTurn);
                tanks[static_cast<size_t>(currentTurn)]->clearTargetSpeed();
            }
        } else if (const bool pressed = tanks[static_cast<size_t>(currentTurn)]->hasInput();
                   pressed || turnWait >= kTurnWaitLimit) {
            // The new player's input counts from the update after the hand-over. A player who does not come
            // has the turn taken for them, standing still.
            turnTime = kTurnUpdates;
            turnWait = 0;
            turnTakenForAbsent = !pressed;
        }
    } else {
        turnTime -= 1;
        if (turnTime == 0) turnPause = kTurnPauseUpdates;
    }
    turnMarkerPhase += 0.01f;
    if (turnMarkerPhase > 1.0f) turnMarkerPhase -= 1.0f;
}

int MatchWorld::turnSecondsLeft() const {
    if (!turnBased || turnTime > 0 || turnPause > 0) return 0;
    return (kTurnWaitLimit - turnWait + 59) / 60;
}

int MatchWorld::livingTankFrom(int start, const Tank* excluded) const {
    const int n = static_cast<int>(tanks.size());
    for (int step = 0; step < n; ++step) {
        const int candidate = (start + step) % n;
        const Tank* tank = tanks[static_cast<size_t>(candidate)].get();
        if (!tank->isDead() && tank != excluded) return candidate;
    }
    return -1;
}

int MatchWorld::nextLivingTank(int from) const {
    const int next = livingTankFrom(from + 1, nullptr);
    return next < 0 ? from : next;
}

void MatchWorld::startTurnBasedMode() {
    int i = random.below(static_cast<int>(tanks.size()));
    turnBased = true;
    if (tanks[static_cast<size_t>(i)]->isDead()) i = nextLivingTank(i);
    turnTime = 0;
    turnPause = kTurnPauseUpdates;
    turnWait = 0;
    turnTakenForAbsent = false;
    currentTurn = i;
    tanks[static_cast<size_t>(i)]->clearTargetSpeed();
}

std::wstring MatchWorld::applyEffect(const std::wstring& name) {
    if (!effects) return L"";
    std::wstring applied = effects->applyByName(*this, name);
    if (applied.empty()) return applied;
    const EffectId id = effects->creators.at(applied)->getId();
    if (id != EffectId::None) effectsOn[static_cast<size_t>(id)] = true;
    return applied;
}
