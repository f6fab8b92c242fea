// What a computer player takes in of the arena: the tanks and their movements, the effects announced, the
// hazards near it and the shots coming at it.
#include <algorithm>
#include <cmath>

#include "src/ai/Aiming.h"
#include "src/ai/ComputerGeometry.h"
#include "src/ai/ComputerPlayer.h"
#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"
#include "src/game/MADButton.h"
#include "src/game/Mine.h"
#include "src/game/Puddle.h"
#include "src/game/ShockwaveEntity.h"
#include "src/game/Tank.h"
#include "src/game/Wall.h"
#include "src/game/pickups/Pickup.h"

using computerGeometry::distance;
using computerGeometry::dot;

namespace {
constexpr float kBulletSpeed = 6.0f;
/// Anything further than this from the tank cannot matter to the next look-ahead.
constexpr float kHazardReach = computerGeometry::kFarLook + 72.0f;
/// Updates before its own mine arms from which the tank keeps off it: sooner, and mines laid in quick
/// succession would keep it from fighting at all.
constexpr int kLeaveOwnMine = 60;
/// Updates before anyone else's mine arms from which it is kept off.
constexpr int kKeepOffMine = 30;
/// How close a tank lets a mine come when it has to, allowing for a path that bends as it turns.
constexpr float kMineClearance = 6.0f;
/// How much wider a shot already being dodged is watched, so that the tank does not turn back into its
/// path as soon as it is just clear.
constexpr float kDodgeClearance = 14.0f;
/// Updates after a dodge before another shot is dodged: about the time a gun takes to come back on target.
constexpr int kDodgeRest = 60;
} // namespace

void ComputerPlayer::observeTanks(const MatchWorld& state) {
    // A person judges movement from how far a tank went since the last glance.
    for (size_t i = 0; i < state.tanks.size() && i < seenAt.size(); ++i) {
        const Tank& tank = *state.tanks[i];
        const TwoFloats now = tank.getPosition();
        if (seen[i] && distance(now, seenAt[i]) < 40.0f) {
            const TwoFloats step = vec::sub(now, seenAt[i]);
            seenVelocity[i] = vec::add(vec::scale(seenVelocity[i], 0.7f), vec::scale(step, 0.3f));
        } else {
            seenVelocity[i] = {0.0f, 0.0f};
        }
        // A tank that neither turns nor drives is sitting there unplayed, even if someone taps its fire key now
        // and then: shots along a line with nobody on it are no play. A shot at a tank in its line only holds the
        // count, so that a standing gunner stays played while it keeps firing at someone, but a tapped key whose
        // line now and then crosses a passing tank does not make it so.
        const bool still = seen[i] && tank.angle == seenAngle[i] && std::fabs(tank.speed) < 0.05f && !tank.isDead();
        if (!state.turnBased) {
            if (!still) {
                stillFor[i] = 0;
            } else if (!(tank.primaryTimer > 0.0f && aimsAtSomeone(state, i))) {
                stillFor[i] = std::min(stillFor[i] + 1, kIdleAfter);
            }
        } else if (static_cast<int>(i) == state.currentTurn && state.turnTime > 0) {
            // In turn-based play every tank but one stands still by rule, so only a tank's own turns tell. A
            // player who pressed to start the turn is there. A turn taken for a player who never came followed
            // a longer wait than the standstill that gives an unplayed tank away, unless the tank moves in it.
            stillFor[i] = state.turnTakenForAbsent && still ? kIdleAfter : 0;
        }
        seenAngle[i] = tank.angle;
        seenAt[i] = now;
        seen[i] = true;
        // Slower players take in the target's movement less often.
        if (updates % tuning.reaction == 1 || tuning.reaction == 1) {
            aimVelocity[i] = seenVelocity[i];
            aimAt[i] = now;
        }
    }
}

bool ComputerPlayer::aimsAtSomeone(const MatchWorld& state, size_t i) const {
    for (size_t k = 0; k < state.tanks.size(); ++k) {
        if (k != i && !state.tanks[k]->isDead() && gunOn(*state.tanks[i], state.tanks[k]->getPosition())) return true;
    }
    return false;
}

void ComputerPlayer::readEffects(const MatchWorld& state) {
    // Every effect is announced when it comes on, so the players know of it as a person would.
    bouncing = state.isEffectOn(EffectId::BouncingBullets);
    regenerating = state.isEffectOn(EffectId::RegeneratingArmour);
}

void ComputerPlayer::judgeProgress(const MatchWorld& state) {
    // The armour bars tell a person whether anyone is getting anywhere.
    float enemyArmour = 0.0f;
    idleEnemy = false;
    for (size_t i = 0; i < state.tanks.size(); ++i) {
        const Tank& other = *state.tanks[i];
        if (static_cast<int>(i) == playerIndex || other.isDead()) continue;
        enemyArmour += std::max(other.armour, 0.0f);
        if (looksIdle(i)) idleEnemy = true;
    }
    if (enemyArmour < lowestEnemyArmour - 0.01f) {
        lowestEnemyArmour = enemyArmour;
        quietFor = 0;
    } else if (++quietFor >= kPressOnAfter) {
        pressing = true;
    }
}

void ComputerPlayer::gatherHazards(const MatchWorld& state, const Tank& me) {
    hazards.clear();
    const TwoFloats at = me.getPosition();
    auto add = [&](TwoFloats centre, float radius, bool solid) {
        if (distance(at, centre) < kHazardReach + radius + me.radius) hazards.push_back({centre, radius, solid});
    };
    for (const auto& wall : state.walls) add(wall->getPosition(), game::kWallRadius, true);
    for (const auto& mine : state.mines) {
        if (keepsOff(*mine, me)) add(mine->getPosition(), mine->radius + tuning.hazardMargin, false);
    }
    for (const auto& wave : state.shockwaves) {
        if (wave->growth >= game::kShockwaveTangibleGrowth) continue;
        add(wave->getPosition(), game::kShockwaveRadius * std::min(game::kShockwaveTangibleGrowth, wave->growth + 0.2f),
            false);
    }
    if (tuning.avoidFields) {
        for (const auto& puddle : state.puddles) add(puddle->getPosition(), game::kPuddleRadius, false);
    }
    for (const auto& creature : state.creatures) {
        const bool solid = creature->kind == EntityKind::Turret || creature->kind == EntityKind::ZombieSpawner;
        if (creature->kind == EntityKind::Bee) {
            const ThreeFloats& c = creature->getColour();
            if (c.x == me.colour.x && c.y == me.colour.y && c.z == me.colour.z) continue;
        }
        add(creature->getPosition(), creature->getRadius() + (solid ? 0.0f : 8.0f), solid);
    }
    if (state.madButton && state.madButton->hits < MADButton::kHitsToBreak) {
        add(state.madButton->getPosition(), state.madButton->getRadius(), true);
    }
    // A pickup is a gamble (it may bring turn-based play or armour for everyone): a tank that is not behind
    // keeps off them rather than risk its lead.
    if (avoidPickups) {
        for (const auto& pickup : state.pickups) {
            if (!pickup->collected) add(pickup->getPosition(), Pickup::kRadius, false);
        }
    }
}

bool ComputerPlayer::keepsOff(const Mine& mine, const Tank& me) const {
    // A camouflaged mine looks like a pickup; a freshly laid one is not armed yet, except that the tank knows
    // where it left its own and that they will be by the time it comes back.
    const bool fresh = mine.armingTimer > (mine.ownerName == me.playerName ? kLeaveOwnMine : kKeepOffMine);
    return !crossMines && !mine.camouflaged && !fresh;
}

bool ComputerPlayer::mineTouches(const MatchWorld& state, const Tank& me, TwoFloats p) const {
    for (const auto& mine : state.mines) {
        if (keepsOff(*mine, me) && distance(p, mine->getPosition()) < mine->radius + me.radius + kMineClearance)
            return true;
    }
    return false;
}

float ComputerPlayer::danger(TwoFloats p, float radius, const TwoFloats* skip) const {
    float total = 0.0f;
    for (const auto& hazard : hazards) {
        if (skip && hazard.centre.x == skip->x && hazard.centre.y == skip->y) continue;
        const float gap = distance(p, hazard.centre) - hazard.radius - radius;
        if (hazard.solid) {
            if (gap < 0.0f) {
                total += 4.0f;
            } else if (gap < 10.0f) {
                total += (10.0f - gap) * 0.05f;
            }
        } else if (gap < 0.0f) {
            total += 5.0f;
        } else if (gap < 12.0f) {
            total += (12.0f - gap) * 0.1f;
        }
    }
    return total;
}

bool ComputerPlayer::clearLine(const MatchWorld& state, TwoFloats a, TwoFloats b, float width) const {
    for (const auto& wall : state.walls) {
        if (aiming::segmentHitsCircle(a, b, wall->getPosition(), game::kWallRadius + width)) return false;
    }
    if (state.madButton && state.madButton->hits < MADButton::kHitsToBreak &&
        aiming::segmentHitsCircle(a, b, state.madButton->getPosition(), state.madButton->getRadius() + width)) {
        return false;
    }
    return true;
}

ComputerPlayer::Threat ComputerPlayer::findThreat(const MatchWorld& state, const Tank& me) {
    Threat threat;
    if (tuning.dodgeChance <= 0.0f) return threat;
    // Between turns nothing flies and the tank could not move anyway.
    if (state.turnBased && (state.currentTurn != playerIndex || state.turnTime < 1)) return threat;
    const TwoFloats at = me.getPosition();
    const float hit = me.radius + game::kBulletRadius + 2.0f;
    const auto horizon = static_cast<float>(tuning.dodgeHorizon);
    const float far = horizon * kBulletSpeed + hit + kDodgeClearance;
    // A bullet the world did not number is a new one at every look.
    const auto isJudged = [&](const Bullet& bullet) { return bullet.serial != 0 && bullet.serial == judgedShot; };
    for (const auto& bullet : state.bullets) {
        if (bullet->spent) continue;
        const TwoFloats from = bullet->getPosition();
        const TwoFloats rel = vec::sub(at, from);
        // Most bullets are far away or flying off: two cheap tests before any more work.
        if (std::fabs(rel.x) > far || std::fabs(rel.y) > far) continue;
        const TwoFloats h = bullet->heading;
        const float along = dot(rel, h);
        if (along <= 0.0f) continue;
        const float t = along / kBulletSpeed;
        if (t > horizon || t >= threat.time) continue;
        const float across = std::fabs(rel.x * h.y - rel.y * h.x);
        const bool watched = sawShot && isJudged(*bullet);
        if (across > hit + (watched ? kDodgeClearance : 0.0f)) continue;
        threat = {bullet.get(), t, from, h};
    }
    // A wall in between stops it.
    if (!threat.bullet || !clearLine(state, threat.from, at, game::kBulletRadius)) return {};
    // Each shot is judged once: seen in time, or not at all.
    if (!isJudged(*threat.bullet)) {
        judgedShot = threat.bullet->serial;
        sawShot =
            updates - lastDodge > kDodgeRest && (tuning.dodgeChance >= 1.0f || random.unit() < tuning.dodgeChance);
    }
    return sawShot ? threat : Threat{};
}
