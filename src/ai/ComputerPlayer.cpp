#include "src/ai/ComputerPlayer.h"

#include <algorithm>
#include <cmath>

#include "helper/Random.h"
#include "src/ai/Aiming.h"
#include "src/ai/PathField.h"
#include "src/game/Bullet.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchScreen.h"
#include "src/game/MADButton.h"
#include "src/game/Mine.h"
#include "src/game/Puddle.h"
#include "src/game/ShockwaveEntity.h"
#include "src/game/Tank.h"
#include "src/game/Vector2.h"
#include "src/game/Wall.h"
#include "src/game/pickups/Pickup.h"

namespace {
constexpr float kBulletSpeed = 6.0f;
constexpr float kPi = 3.1415927f;
/// Sixteen headings are enough to find a way round a wall end.
constexpr int kHeadings = 16;
/// Two look-ahead points per heading: the next half-second and a little beyond.
constexpr float kNearLook = 24.0f;
constexpr float kFarLook = 60.0f;
/// Anything further than this from the tank cannot matter to the next look-ahead.
constexpr float kHazardReach = kFarLook + 72.0f;
/// Updates before its own mine arms from which a tank still on it does nothing but get off, and keeps
/// off it: sooner, and mines laid in quick succession would keep it from fighting at all.
constexpr int kLeaveOwnMine = 60;
/// Updates before anyone else's mine arms from which it is kept off.
constexpr int kKeepOffMine = 30;
/// How close a tank lets a mine come when it has to, allowing for a path that bends as it turns.
constexpr float kMineClearance = 6.0f;
/// Updates between checks whether the tank has got anywhere.
constexpr int kStuckWindow = 45;
constexpr int kEscapeUpdates = 40;
/// Updates between fresh maps of the ways round obstacles.
constexpr int kPathRefresh = 30;
/// How far behind its target a tank must be before a pickup is worth the gamble.
constexpr float kBehindMargin = 0.25f;

float dot(TwoFloats a, TwoFloats b) {
    return a.x * b.x + a.y * b.y;
}

float distance(TwoFloats a, TwoFloats b) {
    return vec::length(vec::sub(a, b));
}

bool hasLine(const PickupTextBanner& banner, const wchar_t* text) {
    for (const auto& line : banner.lines) {
        if (line.text == text) return true;
    }
    return false;
}
} // namespace

ComputerPlayer::Tuning ComputerPlayer::tuningFor(ComputerLevel level) {
    switch (level) {
    case ComputerLevel::Easy: return {0.2f, false, 0.1f, 0.0f, 10.0f, false, 140.0f, false, false, 20, 160.0f, 260.0f};
    case ComputerLevel::Normal: return {0.16f, true, 0.04f, 0.0f, 14.0f, false, 450.0f, false, true, 8, 180.0f, 300.0f};
    // Even the best hand wobbles a little: with a dead-steady aim the hard players' duels ran the same way
    // time after time, and small differences between the seats rather than the play decided who won.
    case ComputerLevel::Hard: return {0.04f, true, 0.0f, 0.0f, 20.0f, true, 2000.0f, true, true, 1, 180.0f, 300.0f};
    }
    return tuningFor(ComputerLevel::Normal);
}

ComputerPlayer::ComputerPlayer(int index, ComputerLevel theLevel)
    : playerIndex(index), level(theLevel), tuning(tuningFor(theLevel)) {
    hazards.reserve(64);
}

void ComputerPlayer::observeTanks(const GamePlayState& state) {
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
        // A tank that neither turns, rolls nor fires is sitting there unplayed; in turn-based play every
        // tank but one stands still by rule, so nothing is learnt then.
        if (!state.turnBased) {
            const bool still = seen[i] && tank.angle == seenAngle[i] && std::fabs(tank.speed) < 0.05f &&
                               tank.primaryTimer <= 0.0f && !tank.isDead();
            stillFor[i] = still ? std::min(stillFor[i] + 1, kIdleAfter) : 0;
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

void ComputerPlayer::judgeProgress(const GamePlayState& state) {
    // The armour bars tell a person whether anyone is getting anywhere.
    float enemyArmour = 0.0f;
    idleEnemy = false;
    for (size_t i = 0; i < state.tanks.size(); ++i) {
        const Tank& other = *state.tanks[i];
        if (static_cast<int>(i) == playerIndex || other.isDead()) continue;
        enemyArmour += std::max(other.armour, 0.0f);
        if (i < stillFor.size() && looksIdle(i)) idleEnemy = true;
    }
    if (enemyArmour < lowestEnemyArmour - 0.01f) {
        lowestEnemyArmour = enemyArmour;
        quietFor = 0;
    } else if (++quietFor >= kPressOnAfter) {
        pressing = true;
    }
}

bool ComputerPlayer::underFireFromAnother(const GamePlayState& state, size_t tank) const {
    const TwoFloats at = state.tanks[tank]->getPosition();
    for (size_t k = 0; k < state.tanks.size(); ++k) {
        const Tank& other = *state.tanks[k];
        if (k == tank || static_cast<int>(k) == playerIndex || other.isDead()) continue;
        const TwoFloats line = vec::sub(at, other.getPosition());
        const float length = vec::length(line);
        if (length > kFightingRange || length < 1.0f) continue;
        if (dot(aiming::facing(other.angle), line) > kOnTargetCosine * length) return true;
    }
    return false;
}

bool ComputerPlayer::nearestToThem(const GamePlayState& state, const Tank& me, size_t tank) const {
    const TwoFloats at = state.tanks[tank]->getPosition();
    const float toMe = distance(at, me.getPosition());
    for (size_t k = 0; k < state.tanks.size(); ++k) {
        const Tank& other = *state.tanks[k];
        if (k == tank || static_cast<int>(k) == playerIndex || other.isDead()) continue;
        if (distance(at, other.getPosition()) < toMe + kTargetTie) return false;
    }
    return true;
}

int ComputerPlayer::chooseTarget(const GamePlayState& state, const Tank& me) {
    std::array<float, 4> scores{};
    std::array<bool, 4> alive{};
    float bestScore = 1e9f;
    for (size_t i = 0; i < state.tanks.size() && i < scores.size(); ++i) {
        const Tank& other = *state.tanks[i];
        if (static_cast<int>(i) == playerIndex || other.isDead()) continue;
        float score = distance(me.getPosition(), other.getPosition());
        // An enemy another tank has its gun on has its hands full; one nobody fights is free to shoot at
        // this tank unanswered. Without this the tanks starting between two others would have both
        // neighbours on them while those at the ends faced one.
        // An unplayed tank is everyone's business, however many are on it already.
        if (!looksIdle(i) && underFireFromAnother(state, i)) score += kEngagedPenalty;
        // The enemy that has this tank nearer than anyone else is the one that will come for it: facing
        // it first wins the first shots, where turning to another would give them away.
        if (nearestToThem(state, me, i)) score -= kComingForMe;
        // Stay on the current target unless another is clearly closer.
        if (static_cast<int>(i) == target) score -= 120.0f;
        if (level == ComputerLevel::Hard) score += other.armour * 200.0f;
        // Once the match has stalled, the weakest goes first, so that shots from several sides add up.
        if (pressing) score += other.armour * 300.0f - score * 0.5f;
        // An unplayed tank goes first: left alive it may hold up the match (its turn never starts).
        if (looksIdle(i)) score -= 400.0f;
        scores[i] = score;
        alive[i] = true;
        bestScore = std::min(bestScore, score);
    }
    // Enemies about as good as each other are a toss-up. Taking the first in seat order would have
    // every player between two equally near enemies go for the lower seat, so the starts alone would
    // leave the last seat hunted by nobody.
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
    return candidates[static_cast<size_t>(count > 1 ? randomInt(count) : 0)];
}

void ComputerPlayer::gatherHazards(const GamePlayState& state, const Tank& me) {
    hazards.clear();
    const TwoFloats at = me.getPosition();
    auto near = [&](TwoFloats centre, float radius) {
        return distance(at, centre) < kHazardReach + radius + me.radius;
    };
    auto add = [&](TwoFloats centre, float radius, bool solid) {
        if (near(centre, radius)) hazards.push_back({centre, radius, solid});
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
    if (level != ComputerLevel::Easy) {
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
    // A pickup is a gamble (it may bring turn-based play or armour for everyone): a tank that is
    // not behind keeps off them rather than risk its lead.
    if (avoidPickups) {
        for (const auto& pickup : state.pickups) {
            if (!pickup->collected) add(pickup->getPosition(), Pickup::kRadius, false);
        }
    }
}

bool ComputerPlayer::keepsOff(const Mine& mine, const Tank& me) const {
    // A camouflaged mine looks like a pickup; a freshly laid one is not armed yet, except that the tank
    // knows where it left its own and that they will be by the time it comes back.
    const bool fresh = mine.armingTimer > (mine.ownerName == me.playerName ? kLeaveOwnMine : kKeepOffMine);
    return !crossMines && !mine.camouflaged && !fresh;
}

bool ComputerPlayer::mineTouches(const GamePlayState& state, const Tank& me, TwoFloats p) const {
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

bool ComputerPlayer::clearLine(const GamePlayState& state, TwoFloats a, TwoFloats b, float width) const {
    for (const auto& wall : state.walls) {
        if (aiming::segmentHitsCircle(a, b, wall->getPosition(), game::kWallRadius + width)) return false;
    }
    if (state.madButton && state.madButton->hits < MADButton::kHitsToBreak &&
        aiming::segmentHitsCircle(a, b, state.madButton->getPosition(), state.madButton->getRadius() + width)) {
        return false;
    }
    return true;
}

ComputerPlayer::Threat ComputerPlayer::findThreat(const GamePlayState& state, const Tank& me) const {
    Threat threat;
    if (tuning.threatHorizon <= 0.0f) return threat;
    const TwoFloats at = me.getPosition();
    const float reach = me.radius + game::kBulletRadius + 8.0f;
    const float horizon = tuning.threatHorizon;
    for (const auto& bullet : state.bullets) {
        if (bullet->spent) continue;
        const TwoFloats from = bullet->getPosition();
        const TwoFloats rel = vec::sub(at, from);
        // Most bullets are far away or flying off: two cheap tests before any more work.
        if (std::fabs(rel.x) > horizon * kBulletSpeed || std::fabs(rel.y) > horizon * kBulletSpeed) continue;
        const TwoFloats h = bullet->heading;
        const float along = dot(rel, h);
        if (along <= 0.0f) continue;
        const float t = along / kBulletSpeed;
        if (t > horizon) continue;
        const TwoFloats closest = vec::add(from, vec::scale(h, along));
        const TwoFloats away = vec::sub(at, closest);
        const float miss = vec::length(away);
        if (miss > reach || t >= threat.time) continue;
        threat.time = t;
        threat.miss = miss;
        // A bullet dead on course: sidestep to the tank's own left.
        threat.away = miss > 0.01f ? vec::scale(away, 1.0f / miss) : TwoFloats{-h.y, h.x};
    }
    return threat;
}

TwoFloats ComputerPlayer::routeTo(const GamePlayState& state, const Tank& me, TwoFloats goal) {
    const TwoFloats at = me.getPosition();
    if (clearLine(state, at, goal, me.radius - 2.0f)) return goal;
    // The map is redrawn now and then, or at once when the goal has moved away.
    ++pathAge;
    const bool goalMoved = distance(path.getGoal(), goal) > 2.0f * PathField::kCell;
    if (!path.isBuilt() || pathAge >= kPathRefresh || (goalMoved && pathAge >= kPathRefresh / 3)) {
        path.build(state, goal, me.radius, avoidPickups, !crossMines);
        pathAge = 0;
    }
    return path.waypoint(at);
}

TwoFloats ComputerPlayer::steer(const Tank& me, TwoFloats goal, const TwoFloats* skip) {
    const TwoFloats at = me.getPosition();
    const TwoFloats toGoal = vec::unit(vec::sub(goal, at));
    const TwoFloats facing = aiming::facing(me.angle);
    TwoFloats best = toGoal;
    float bestScore = -1e9f;
    for (int k = 0; k < kHeadings; ++k) {
        const float a = static_cast<float>(k) * (2.0f * kPi / kHeadings);
        const TwoFloats u{std::cos(a), std::sin(a)};
        float score = dot(u, toGoal);
        // Directions along the tank's axis need no turning first.
        score += 0.15f * std::fabs(dot(u, facing));
        // Keeping to the way chosen before stops it wavering between two equal ways round.
        score += 0.35f * dot(u, lastHeading);
        score -= 3.0f * danger(vec::add(at, vec::scale(u, kNearLook)), me.radius, skip);
        score -= 1.5f * danger(vec::add(at, vec::scale(u, kFarLook)), me.radius, skip);
        if (score > bestScore) {
            bestScore = score;
            best = u;
        }
    }
    lastHeading = best;
    return best;
}

float ComputerPlayer::turnTowards(const Tank& me, float angle, HeldControls& out) const {
    const float error = aiming::wrapAngle(angle - me.angle);
    const float rate = std::fabs(me.turnFactor * me.maxSpeed);
    if (error > rate * 0.5f) {
        out[Control::Right] = true;
    } else if (error < -rate * 0.5f) {
        out[Control::Left] = true;
    }
    return std::fabs(error);
}

void ComputerPlayer::driveAlong(const Tank& me, TwoFloats u, HeldControls& out) const {
    const float heading = aiming::angleOf(u);
    const float error = aiming::wrapAngle(heading - me.angle);
    // Keep going the way the tank already rolls unless the way is clearly behind.
    float bias = 0.0f;
    if (me.speed < -0.5f) bias = 0.5f;
    if (me.speed > 0.5f) bias = -0.5f;
    const bool forwards = std::fabs(error) < kPi * 0.5f + bias;
    const float facingWanted = forwards ? heading : aiming::wrapAngle(heading + kPi);
    const float left = turnTowards(me, facingWanted, out);
    if (left < 0.7f) out[forwards ? Control::Forward : Control::Backward] = true;
}

HeldControls ComputerPlayer::decide(const GamePlayState& state) {
    HeldControls out;
    ++updates;
    if (playerIndex < 0 || playerIndex >= static_cast<int>(state.tanks.size())) return out;
    const Tank& me = *state.tanks[static_cast<size_t>(playerIndex)];
    if (me.isDead()) return out;
    observeTanks(state);
    const TwoFloats at = me.getPosition();

    // The aim drifts slowly, as a hand's would.
    if (tuning.aimNoise > 0.0f && updates % 30 == 1) aimWobble = (randomUnit() * 2.0f - 1.0f) * tuning.aimNoise;
    if (hasLine(state.screen->pickupBanner, L"Bouncing bullets!")) bouncing = true;
    if (hasLine(state.screen->pickupBanner, L"Regenerating armour!")) regenerating = true;

    judgeProgress(state);
    target = chooseTarget(state, me);
    // While an unplayed tank lives a pickup is no gamble worth taking: turn-based play would stop the
    // match at its turn. A stalled match needs the rules changed, unless this tank is clearly ahead and
    // only has to finish the job. A turn is too short for a detour, unless armour grows back faster
    // than a turn's shots take it off.
    const float targetArmour = target >= 0 ? state.tanks[static_cast<size_t>(target)]->armour : 0.0f;
    if (pressing) {
        avoidPickups = idleEnemy || me.armour > targetArmour + 0.15f || (state.turnBased && !regenerating);
    } else {
        avoidPickups = idleEnemy || (target >= 0 && me.armour + kBehindMargin >= targetArmour);
    }
    // Mines penning the tanks apart would keep a stalled match going for ever: the tank that can best
    // afford a mine or two goes through them.
    crossMines = pressing && me.armour >= 0.45f && me.armour >= targetArmour;
    // Turn-based play gives each tank a few shots per turn: none may miss, so it fights close up.
    const bool closeQuarters = pressing || state.turnBased;
    gatherHazards(state, me);
    const Threat threat = findThreat(state, me);

    // Where to go and what to shoot at.
    TwoFloats goal = at;
    bool fighting = false;
    TwoFloats aimPoint{0.0f, 0.0f};
    float targetRadius = 16.0f;
    bool haveAim = false;
    float targetDistance = 1e9f;
    if (target >= 0) {
        const Tank& enemy = *state.tanks[static_cast<size_t>(target)];
        const TwoFloats enemyAt = enemy.getPosition();
        targetRadius = enemy.radius;
        targetDistance = distance(at, enemyAt);
        goal = enemyAt;
        const TwoFloats velocity = tuning.lead ? aimVelocity[static_cast<size_t>(target)] : TwoFloats{0.0f, 0.0f};
        const TwoFloats muzzle = at;
        if (clearLine(state, at, enemyAt, game::kBulletRadius)) {
            // What it took in at its last look, moved on as far as it then seemed to be going.
            const auto k = static_cast<size_t>(target);
            const float since = static_cast<float>((updates - 1) % tuning.reaction);
            const TwoFloats judged = vec::add(aimAt[k], vec::scale(velocity, since));
            aimPoint = aiming::leadPoint(muzzle, judged, velocity, kBulletSpeed, me.radius + 6.0f);
            haveAim = true;
            fighting = targetDistance < kFightingRange;
        } else if (tuning.bankShots && bouncing) {
            TwoFloats bank;
            if (aiming::bankShot(
                    state.getTopLeft(), state.getBottomRight(), at, enemyAt,
                    [&](TwoFloats a, TwoFloats b) { return clearLine(state, a, b, game::kBulletRadius); }, bank)) {
                aimPoint = bank;
                haveAim = true;
            }
        }
    }

    // Pickups restore armour and may bring something good; full armour would waste the armour.
    const Pickup* pickupWanted = nullptr;
    if ((me.armour < 0.95f || pressing) && !avoidPickups) {
        float bestDistance = pressing ? 2000.0f : tuning.pickupRange;
        for (const auto& pickup : state.pickups) {
            if (pickup->collected) continue;
            const float d = distance(at, pickup->getPosition());
            if (d < bestDistance) {
                bestDistance = d;
                pickupWanted = pickup.get();
            }
        }
    }

    // The MAD button is worth pressing when the match is going badly.
    bool pressMAD = false;
    if (tuning.useMADButton && state.madButton && !state.madButton->pressed && target >= 0 &&
        me.armour + 0.25f < state.tanks[static_cast<size_t>(target)]->armour) {
        const TwoFloats button = state.madButton->getPosition();
        if (state.madButton->hits < MADButton::kHitsToBreak) {
            // Four hits break the glass first.
            aimPoint = button;
            targetRadius = state.madButton->getRadius() - 4.0f;
            targetDistance = distance(at, button);
            haveAim = clearLine(state, at, button, 0.0f);
            goal = button;
            fighting = haveAim;
        } else {
            pressMAD = true;
            goal = button;
        }
    }

    const bool turnBasedWait = state.turnBased && state.currentTurn == playerIndex && state.turnTime < 1;

    // Movement.
    wantedToMove = false;
    // Its own mine, laid as the enemy came on, would arm under a tank that stood there and fought.
    // A tank that lays mines without being asked always has a fresh one under it: it cannot leave them all.
    const Mine* underfoot = nullptr;
    for (const auto& mine : state.mines) {
        if (!me.mineDiarrhea && mine->armingTimer > 0 && mine->armingTimer <= kLeaveOwnMine &&
            mine->ownerName == me.playerName && distance(at, mine->getPosition()) < mine->radius + me.radius + 2.0f) {
            underfoot = mine.get();
        }
    }
    // Rolling off it already, the tank may keep shooting: the recoil only matters to one standing still.
    bool holdFire = false;
    if (underfoot) {
        // Speed counts along the tank's back: driving forward makes it negative.
        const float off =
            dot(vec::scale(aiming::facing(me.angle), -me.speed), vec::unit(vec::sub(at, underfoot->getPosition())));
        holdFire = off < 0.5f;
    }
    if (escapeTimer > 0) {
        // Backing out ends early rather than into a mine, a field or a pickup it keeps off.
        const TwoFloats way = vec::scale(aiming::facing(me.angle), escapeBackwards ? -1.0f : 1.0f);
        if (danger(vec::add(at, vec::scale(way, kNearLook * 0.5f)), me.radius) >= 1.0f ||
            danger(vec::add(at, vec::scale(way, kNearLook)), me.radius) >= 1.0f) {
            escapeTimer = 0;
        }
    }
    if (escapeTimer > 0) {
        if (!state.turnBased || state.turnTime > 0) --escapeTimer;
        out[escapeBackwards ? Control::Backward : Control::Forward] = true;
        out[escapeLeft ? Control::Left : Control::Right] = true;
    } else if (underfoot && fighting) {
        // Straight off it, whatever else is going on: no shot or range is worth a mine going off underneath.
        const TwoFloats mineAt = underfoot->getPosition();
        TwoFloats away = vec::sub(at, mineAt);
        if (vec::length(away) < 1.0f) away = aiming::facing(me.angle);
        driveAlong(me, steer(me, vec::add(at, vec::scale(vec::unit(away), 64.0f)), &mineAt), out);
        wantedToMove = true;
    } else if (pickupWanted && !pressMAD &&
               (!fighting || pressing || distance(at, pickupWanted->getPosition()) < 200.0f)) {
        driveAlong(me, steer(me, routeTo(state, me, pickupWanted->getPosition())), out);
        wantedToMove = true;
    } else if (fighting && !pressMAD) {
        const float aimAngle = aiming::angleOf(vec::sub(aimPoint, at)) + aimWobble;
        turnTowards(me, aimAngle, out);
        // Keep to a comfortable range along the line of fire, if the way is clear.
        const TwoFloats facing = aiming::facing(me.angle);
        // Pressing on, it fights at close quarters where hardly a shot misses.
        const float nearRange = closeQuarters ? 50.0f : tuning.nearRange;
        const float farRange = closeQuarters ? 100.0f : tuning.farRange;
        int drive = 0;
        if (targetDistance > farRange) drive = 1;
        if (targetDistance < nearRange) drive = -1;
        if (threat.time < tuning.threatHorizon) {
            // Step whichever way along the axis takes the tank off the bullet's line.
            drive = dot(threat.away, facing) >= 0.0f ? 1 : -1;
        }
        // Each shot's recoil carries a tank that stands still about a tank's length back: lean forward
        // when what lies there is dangerous.
        const bool dangerBehind = danger(vec::sub(at, vec::scale(facing, kNearLook)), me.radius) >= 1.0f;
        if (drive <= 0 && dangerBehind) drive = 1;
        if (drive != 0) {
            const TwoFloats step = vec::scale(facing, static_cast<float>(drive));
            const TwoFloats ahead = vec::add(at, vec::scale(step, kNearLook));
            // Leaning forward it may come closer to a mine than it would like, as long as it touches none.
            const bool creep = drive > 0 && dangerBehind && !mineTouches(state, me, ahead) &&
                               !mineTouches(state, me, vec::add(at, vec::scale(step, kNearLook * 0.5f)));
            if (danger(ahead, me.radius) < 1.0f || creep) {
                // Holding a range is not getting somewhere: no stuck check while fighting.
                out[drive > 0 ? Control::Forward : Control::Backward] = true;
            } else if (dangerBehind) {
                // Hemmed in front and back (mines laid on the way in): find the way out before the recoil
                // decides it, and shoot again once rolling.
                out[Control::Left] = false;
                out[Control::Right] = false;
                driveAlong(me, steer(me, vec::add(at, vec::scale(facing, 64.0f))), out);
                holdFire = holdFire || std::fabs(me.speed) < 0.5f;
            }
        }
    } else {
        TwoFloats u = steer(me, routeTo(state, me, goal));
        if (threat.time < tuning.threatHorizon) u = vec::unit(vec::add(u, vec::scale(threat.away, 2.0f)));
        driveAlong(me, u, out);
        wantedToMove = true;
    }

    // Fire when the gun points at the target, or at whatever enemy happens to be in front; not while
    // getting off its own mine, as each shot's recoil would push the tank back onto it.
    if (haveAim && !(holdFire && fighting)) {
        const float aimAngle = aiming::angleOf(vec::sub(aimPoint, at)) + aimWobble;
        const float error = std::fabs(aiming::wrapAngle(aimAngle - me.angle));
        const float d = std::max(distance(at, aimPoint), 1.0f);
        const float tolerance = std::atan2(targetRadius * 0.7f, d) + tuning.fireSlack;
        if (error < tolerance) out[Control::Primary] = true;
    }

    // A mine pays where an enemy is about to drive; not where this tank stands and fights, as its own
    // recoil would push it back onto it.
    if (tuning.layMines && target >= 0 && me.secondaryTimer <= 0.0f) {
        const Tank& enemy = *state.tanks[static_cast<size_t>(target)];
        const TwoFloats v = seenVelocity[static_cast<size_t>(target)];
        const float speed = vec::length(v);
        const TwoFloats toMe = vec::sub(at, enemy.getPosition());
        // In a stalled match it does so while fighting too, if it is rolling on and so leaves the mine behind.
        const bool leavesIt = !fighting || (pressing && std::fabs(me.speed) > 1.0f);
        if (leavesIt && targetDistance > 70.0f && targetDistance < 260.0f && speed > 0.8f &&
            dot(vec::scale(v, 1.0f / speed), vec::unit(toMe)) > 0.85f) {
            out[Control::Secondary] = true;
        }
        // Now and then one is left behind while driving at speed towards a fight (not in one, where the
        // tank stays put): where tanks pass, and the layer is long gone when it arms.
        if (!fighting && wantedToMove && std::fabs(me.speed) > 1.5f && targetDistance < 450.0f && updates % 30 == 0 &&
            randomUnit() < 0.5f) {
            out[Control::Secondary] = true;
        }
    }

    // A tank that wants to move but has not got anywhere backs out and turns. In turn-based play only its
    // own turn counts: between turns it stands still by rule.
    const bool canMove = !state.turnBased || (state.currentTurn == playerIndex && state.turnTime > 0);
    if (!canMove) {
        stuckCheckTimer = 0;
        stuckCheckAt = at;
    } else if (++stuckCheckTimer >= kStuckWindow) {
        if (wantedToMove && escapeTimer == 0 && distance(at, stuckCheckAt) < 10.0f) {
            escapeTimer = kEscapeUpdates;
            escapeLeft = randomInt(2) == 0;
            escapeBackwards = me.speed <= 0.0f;
        }
        stuckCheckTimer = 0;
        stuckCheckAt = at;
    }

    // In turn-based play the turn starts only once this player does something, and the hand-over
    // forgets controls held through it: let go every other update so the next press counts afresh.
    if (turnBasedWait) {
        if (updates % 2 == 0) return HeldControls{};
        bool any = false;
        for (bool down : out.down) any = any || down;
        if (!any) out[Control::Primary] = true;
    }
    if (out[Control::Left] && out[Control::Right]) out[Control::Left] = false;
    if (out[Control::Forward] && out[Control::Backward]) out[Control::Backward] = false;
    return out;
}
