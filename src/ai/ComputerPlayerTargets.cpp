// Which enemy a computer player goes after. Three pulls decide it besides distance: the threat an enemy poses
// to this tank (its gun on it), the opportunity it offers (hurt already, in the line of fire, nobody playing
// it) and pressure on whoever is getting ahead or shooting unopposed, so that a tank that collects an easy win over
// a weak or idle player becomes everyone's business instead of walking away with the match.
#include <algorithm>
#include <array>
#include <cmath>

#include "src/ai/Aiming.h"
#include "src/ai/ComputerGeometry.h"
#include "src/ai/ComputerPlayer.h"
#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"

using computerGeometry::distance;
using computerGeometry::dot;

namespace {
// The pulls, in units of distance: an enemy this much further away is as good a target.
/// Its gun is on this tank: left alone it keeps hitting.
constexpr float kThreatPull = 150.0f;
/// Per unit of armour it has lost: a hurt enemy is nearly a kill.
constexpr float kHurtPull = 300.0f;
/// A shot from here reaches it.
constexpr float kInLinePull = 80.0f;
/// Per unit of armour it has above every other tank: it is getting ahead of everyone.
constexpr float kLeaderPull = 1500.0f;
/// Nobody plays it: it must not be the private prize of whoever happens to be nearest.
constexpr float kIdlePull = 800.0f;
/// In turn-based play nobody plays it and every round it lives waits the longest a turn waits: it goes first,
/// wherever it is, so that no player is left fresh while the others close on it.
constexpr float kTurnIdlePull = 5000.0f;
/// Staying on the current target spares the turning of the gun.
constexpr float kStayPull = 60.0f;
/// Its gun is on somebody else while nobody else's is on it: left alone it collects what nobody contests (an
/// unplayed tank's armour, most of all) and comes out of the others' fights untouched. Strong enough to draw a
/// player from its own fight across half the arena.
constexpr float kFreePull = 700.0f;
} // namespace

bool ComputerPlayer::freeHand(const MatchWorld& state, size_t i) const {
    const Tank& them = *state.tanks[i];
    bool shooting = false;
    for (size_t k = 0; k < state.tanks.size(); ++k) {
        const Tank& other = *state.tanks[k];
        if (k == i || other.isDead()) continue;
        if (static_cast<int>(k) != playerIndex && gunOn(them, other.getPosition())) shooting = true;
        // Nobody plays an unplayed tank's gun: it threatens nothing.
        if (static_cast<int>(k) != playerIndex && !looksIdle(k) && gunOn(other, them.getPosition())) return false;
    }
    return shooting;
}

bool ComputerPlayer::gunOn(const Tank& from, TwoFloats point) const {
    const TwoFloats line = vec::sub(point, from.getPosition());
    const float length = vec::length(line);
    if (length > kFightingRange || length < 1.0f) return false;
    return dot(aiming::facing(from.angle), line) > kOnTargetCosine * length;
}

float ComputerPlayer::armourLead(const MatchWorld& state, size_t i) const {
    // Ahead of everyone, not merely of the average: a hurt tank must not make all the others look like leaders.
    float best = -1.0f;
    for (size_t k = 0; k < state.tanks.size(); ++k) {
        if (k != i && !state.tanks[k]->isDead()) best = std::max(best, state.tanks[k]->armour);
    }
    return best >= 0.0f ? state.tanks[i]->armour - best : 0.0f;
}

int ComputerPlayer::chooseTarget(const MatchWorld& state, const Tank& me) {
    std::array<float, 4> scores{};
    std::array<bool, 4> alive{};
    float bestScore = 1e9f;
    const TwoFloats at = me.getPosition();
    for (size_t i = 0; i < state.tanks.size() && i < scores.size(); ++i) {
        const Tank& other = *state.tanks[i];
        if (static_cast<int>(i) == playerIndex || other.isDead()) continue;
        float score = distance(at, other.getPosition());
        if (gunOn(other, at)) score -= kThreatPull;
        score -= (1.0f - other.armour) * kHurtPull;
        if (clearLine(state, at, other.getPosition(), game::kBulletRadius)) score -= kInLinePull;
        score -= std::max(armourLead(state, i), 0.0f) * kLeaderPull;
        if (looksIdle(i)) score -= state.turnBased ? kTurnIdlePull : kIdlePull;
        if (freeHand(state, i)) score -= kFreePull;
        if (static_cast<int>(i) == target) score -= kStayPull;
        // Once the match has stalled, the weakest goes first, so that shots from several sides add up.
        if (pressing) score += other.armour * 300.0f - score * 0.5f;
        scores[i] = score;
        alive[i] = true;
        bestScore = std::min(bestScore, score);
    }
    // Enemies about as good as each other are a toss-up: taking the first in seat order would have every player
    // between two equally good enemies go for the lower seat.
    const float tied = bestScore + kTargetTie;
    if (target >= 0 && static_cast<size_t>(target) < scores.size() && alive[static_cast<size_t>(target)] &&
        scores[static_cast<size_t>(target)] <= tied) {
        return target;
    }
    std::array<int, 4> candidates{};
    int count = 0;
    for (size_t i = 0; i < scores.size(); ++i) {
        if (alive[i] && scores[i] <= tied) candidates[static_cast<size_t>(count++)] = static_cast<int>(i);
    }
    if (count == 0) return -1;
    return candidates[static_cast<size_t>(count > 1 ? random.below(count) : 0)];
}
