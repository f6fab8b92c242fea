#include "tests/support/AiMatch.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "helper/Random.h"
#include "src/RumblorGlobalData.h"
#include "src/ai/Aiming.h"
#include "src/ai/ComputerPlayer.h"
#include "src/effects/Snowfall.h"
#include "src/game/Bullet.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "src/game/MatchScreen.h"
#include "src/game/Tank.h"
#include "src/replay/WorldHash.h"
#include "src/game/Vector2.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/MatchFixture.h"

namespace {
std::optional<ComputerLevel> levelOf(AiSeat seat) {
    switch (seat) {
    case AiSeat::Easy: return ComputerLevel::Easy;
    case AiSeat::Normal: return ComputerLevel::Normal;
    case AiSeat::Hard: return ComputerLevel::Hard;
    case AiSeat::Idle: break;
    }
    return std::nullopt;
}

/// Where a seeded match's random draws begin. Every draw steps the shared counter by one, so counters a
/// few apart give the same draws a few steps later, and nearby seeds played the same match. Multiplying
/// by an odd constant near 2^32 / golden ratio gives every seed its own start and spreads the starts
/// evenly: among the first thousand seeds the nearest two lie 1.9 million draws apart, while a
/// five-minute match of pickups and creatures takes under half a million.
int32_t firstCounter(int32_t seed) {
    return static_cast<int32_t>(static_cast<uint32_t>(seed) * 0x9E3779B9u);
}
} // namespace

AiMatchResult playAiMatch(int32_t seed, AiSeat first, AiSeat second, const std::wstring& pickups, int maxUpdates) {
    return playAiLineup(seed, {first, second}, pickups, maxUpdates);
}

AiMatchResult playAiLineup(int32_t seed, const std::vector<AiSeat>& seats, const std::wstring& pickups, int maxUpdates,
                           int snapshotAt, AiMatchSnapshot* snapshot,
                           const std::function<void(const GamePlayState&, int)>& watch,
                           const std::vector<std::wstring>& effects, int dropInSeat, int dropInAt, int tapEvery) {
    auto data = std::make_shared<RumblorGlobalData>();
    data->setNumPlayers(static_cast<int>(seats.size()));
    data->setMusicOn(false);
    // The computer players are measured from their first update: no countdown.
    data->countdown = false;
    data->setPickupGeneratorName(pickups);
    for (size_t i = 0; i < seats.size(); ++i) data->setComputerSeat(static_cast<int>(i), levelOf(seats[i]));
    FakeApplication application(data);
    Snowfall::setMonthSource(+[] { return 1; });
    setRandomCounter(firstCounter(seed));
    data->matchSeed = firstCounter(seed);
    GamePlayState state(&application, nullptr);
    // As if typed at the console: the banner announces each, so the players know of it.
    for (const auto& effect : effects) {
        const std::wstring applied = state.applyModifierByName(effect);
        if (!applied.empty()) state.screen->pickupBanner.addLine(applied, {1.0f, 1.0f, 1.0f});
    }
    AiMatchResult result;
    // Only a snapshot needs the match watched update by update.
    std::vector<float> lastArmour;
    std::vector<std::wstring> announced;
    int lastDamage = 0;
    int shots = 0;
    int mines = 0;
    size_t lastMines = 0;
    std::vector<const Bullet*> lastBullets;
    while (!state.isGameOver() && result.updates < maxUpdates) {
        if (dropInSeat >= 0 && result.updates == dropInAt) state.setMatchSeat(dropInSeat, false, 1);
        if (dropInSeat >= 0 && tapEvery > 0 && result.updates > dropInAt) {
            const std::wstring fire = L"P" + std::to_wstring(dropInSeat + 1) + L"Primary";
            const int phase = (result.updates - dropInAt) % tapEvery;
            if (phase == 0) state.keyPressed(fire, L"tap", 0);
            if (phase == 1) state.keyReleased(fire, L"tap", 0);
        }
        state.update();
        ++result.updates;
        if (watch) watch(state, result.updates);
        if (!snapshot) continue;
        lastArmour.resize(state.world().tanks.size(), 1.0f);
        for (size_t i = 0; i < state.world().tanks.size(); ++i) {
            const float armour = state.world().tanks[i]->isDead() ? -1.0f : state.world().tanks[i]->armour;
            if (armour < lastArmour[i] - 1e-4f) lastDamage = result.updates;
            lastArmour[i] = armour;
        }
        for (const auto& line : state.screen->pickupBanner.lines) {
            if (std::find(announced.begin(), announced.end(), line.text) == announced.end()) {
                announced.push_back(line.text);
            }
        }
        for (const auto& bullet : state.world().bullets) {
            if (std::find(lastBullets.begin(), lastBullets.end(), bullet.get()) == lastBullets.end()) ++shots;
        }
        lastBullets.clear();
        for (const auto& bullet : state.world().bullets) lastBullets.push_back(bullet.get());
        if (state.world().mines.size() > lastMines) mines += static_cast<int>(state.world().mines.size() - lastMines);
        lastMines = state.world().mines.size();
        if (result.updates == snapshotAt) {
            snapshot->taken = true;
            snapshot->armour = lastArmour;
            snapshot->effects = announced;
            snapshot->updatesSinceDamage = result.updates - lastDamage;
            snapshot->shots = shots;
            snapshot->mines = mines;
        }
    }
    result.timedOut = !state.isGameOver();
    MatchWorld& world = state.world();
    result.draws = static_cast<uint32_t>(world.getRandomCounter()) - static_cast<uint32_t>(firstCounter(seed));
    // The hash takes in the random counter, whose start differs by seed: the draws taken stand in for it, so
    // two seeds that played the same match give the same hash.
    const int32_t counter = world.getRandomCounter();
    world.randomStream().counter = static_cast<int32_t>(result.draws);
    result.worldHash = worldHash(world);
    world.randomStream().counter = counter;
    for (size_t i = 0; i < world.tanks.size() && state.isGameOver(); ++i) {
        if (!world.tanks[i]->isDead()) result.winner = static_cast<int>(i);
    }
    return result;
}

ShotOutcome fireSingleShot(int32_t seed, AiSeat level, float angle, int settle, float range) {
    MatchFixture match(2, seed);
    match.state->world().walls.clear();
    const TwoFloats me{640.0f, 400.0f};
    const TwoFloats from{me.x + range * std::cos(angle), me.y + range * std::sin(angle)};
    match.tank(0).setPosition(me, true);
    match.tank(1).setPosition(from, true);
    if (const std::optional<ComputerLevel> computer = levelOf(level)) match.state->setComputerPlayer(0, *computer);
    match.updates(settle);
    // The shooter steps back to the range along the line to where the player has gone, and fires once at it.
    const TwoFloats now = match.tank(0).getPosition();
    match.tank(1).setPosition(vec::add(now, vec::scale(vec::unit(vec::sub(from, now)), range)), true);
    match.tank(1).angle = aiming::angleOf(vec::sub(now, match.tank(1).getPosition()));
    ShotOutcome outcome;
    match.state->keyPressed(L"P2Primary", L"", 0);
    for (int update = 0; update < 81; ++update) {
        match.updates(1);
        if (update == 0) match.state->keyReleased(L"P2Primary", L"", 0);
        const ComputerPlayer* player = match.state->getComputerPlayer(0);
        outcome.dodged = outcome.dodged || (player && player->isDodging());
    }
    outcome.hit = match.tank(0).armour < 1.0f;
    return outcome;
}
