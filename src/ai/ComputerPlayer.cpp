#include "src/ai/ComputerPlayer.h"

#include <algorithm>
#include <cmath>

#include "src/ai/Aiming.h"
#include "src/ai/ComputerGeometry.h"
#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"
#include "src/game/MADButton.h"
#include "src/game/Mine.h"
#include "src/game/Tank.h"
#include "src/game/Vector2.h"
#include "src/game/pickups/Pickup.h"

using computerGeometry::distance;
using computerGeometry::dot;

namespace {
constexpr float kBulletSpeed = 6.0f;
/// Updates before its own mine arms from which a tank still on it does nothing but get off.
constexpr int kLeaveOwnMine = 60;
/// Updates between checks whether the tank has got anywhere.
constexpr int kStuckWindow = 45;
constexpr int kEscapeUpdates = 40;
/// How far behind its target a tank must be before a pickup is worth the gamble.
constexpr float kBehindMargin = 0.25f;
} // namespace

ComputerPlayer::ComputerPlayer(int index, ComputerLevel theLevel, int32_t seed)
    : playerIndex(index), level(theLevel), tuning(computerTuning(theLevel)), random{seed} {
    hazards.reserve(64);
}

HeldControls ComputerPlayer::decide(const MatchWorld& state) {
    ++updates;
    dodging = false;
    if (playerIndex < 0 || playerIndex >= static_cast<int>(state.tanks.size())) return {};
    const Tank& me = *state.tanks[static_cast<size_t>(playerIndex)];
    if (me.isDead()) return {};
    readWorld(state);
    target = chooseTarget(state, me);
    Plan plan = makePlan(state, me);
    HeldControls out;
    steerTank(state, me, plan, out);
    aimAndFire(me, plan, out);
    layMines(state, me, plan, out);
    checkStuck(state, me);
    out = startTurn(state, out);
    if (out[Control::Left] && out[Control::Right]) out[Control::Left] = false;
    if (out[Control::Forward] && out[Control::Backward]) out[Control::Backward] = false;
    return out;
}

void ComputerPlayer::readWorld(const MatchWorld& state) {
    observeTanks(state);
    // The aim drifts slowly, as a hand's would.
    if (tuning.aimNoise > 0.0f && updates % 30 == 1) aimWobble = (random.unit() * 2.0f - 1.0f) * tuning.aimNoise;
    readEffects(state);
    judgeProgress(state);
}

ComputerPlayer::Plan ComputerPlayer::makePlan(const MatchWorld& state, const Tank& me) {
    Plan plan;
    plan.topLeft = state.getTopLeft();
    plan.bottomRight = state.getBottomRight();
    plan.at = me.getPosition();
    plan.goal = plan.at;
    // While an unplayed tank lives a pickup is no gamble worth taking. A stalled match needs the rules changed,
    // unless this tank is clearly ahead and only has to finish the job. A turn is too short for a detour, unless
    // armour grows back faster than a turn's shots take it off.
    const float targetArmour = target >= 0 ? state.tanks[static_cast<size_t>(target)]->armour : 0.0f;
    if (pressing) {
        avoidPickups = idleEnemy || me.armour > targetArmour + 0.15f || (state.turnBased && !regenerating);
    } else {
        avoidPickups = idleEnemy || (target >= 0 && me.armour + kBehindMargin >= targetArmour);
    }
    // Mines penning the tanks apart would keep a stalled match going for ever: the tank that can best afford a
    // mine or two goes through them.
    crossMines = pressing && me.armour >= 0.45f && me.armour >= targetArmour;
    // Turn-based play gives each tank a few shots per turn: none may miss, so it fights close up.
    plan.closeQuarters = pressing || state.turnBased;
    gatherHazards(state, me);
    plan.threat = findThreat(state, me);

    if (target >= 0) {
        const Tank& enemy = *state.tanks[static_cast<size_t>(target)];
        const TwoFloats enemyAt = enemy.getPosition();
        plan.targetRadius = enemy.radius;
        plan.targetDistance = distance(plan.at, enemyAt);
        plan.goal = enemyAt;
        const auto k = static_cast<size_t>(target);
        const TwoFloats velocity = tuning.lead ? aimVelocity[k] : TwoFloats{0.0f, 0.0f};
        if (clearLine(state, plan.at, enemyAt, game::kBulletRadius)) {
            // What it took in at its last look, moved on as far as it then seemed to be going.
            const float since = static_cast<float>((updates - 1) % tuning.reaction);
            const TwoFloats judged = vec::add(aimAt[k], vec::scale(velocity, since));
            plan.aimPoint = aiming::leadPoint(plan.at, judged, velocity, kBulletSpeed, me.radius + 6.0f);
            plan.haveAim = true;
            plan.fighting = plan.targetDistance < kFightingRange;
        } else if (tuning.bankShots && bouncing) {
            const auto clear = [&](TwoFloats a, TwoFloats b) { return clearLine(state, a, b, game::kBulletRadius); };
            plan.haveAim =
                aiming::bankShot(state.getTopLeft(), state.getBottomRight(), plan.at, enemyAt, clear, plan.aimPoint);
        }
    }

    // Pickups restore armour and may bring something good; full armour would waste the armour.
    if ((me.armour < 0.95f || pressing) && !avoidPickups) {
        float bestDistance = pressing ? 2000.0f : tuning.pickupRange;
        for (const auto& pickup : state.pickups) {
            if (pickup->collected) continue;
            const float d = distance(plan.at, pickup->getPosition());
            if (d < bestDistance) {
                bestDistance = d;
                plan.pickup = pickup.get();
            }
        }
    }

    // The MAD button is worth pressing when the match is going badly; four hits break its glass first.
    if (tuning.useMADButton && state.madButton && !state.madButton->pressed && target >= 0 &&
        me.armour + 0.25f < targetArmour) {
        const TwoFloats button = state.madButton->getPosition();
        plan.goal = button;
        if (state.madButton->hits < MADButton::kHitsToBreak) {
            plan.aimPoint = button;
            plan.targetRadius = state.madButton->getRadius() - 4.0f;
            plan.targetDistance = distance(plan.at, button);
            plan.haveAim = clearLine(state, plan.at, button, 0.0f);
            plan.fighting = plan.haveAim;
        } else {
            plan.pressMAD = true;
        }
    }

    // A turn gives a tank few shots, and each one's recoil undoes some of its drive in, also when fired during
    // the others' turns: where its wobbling aim would mostly miss, it saves them until it is closer.
    if (state.turnBased && plan.fighting && tuning.aimNoise > 0.0f &&
        plan.targetDistance * tuning.aimNoise > 2.0f * plan.targetRadius) {
        plan.holdFire = true;
    }

    // Its own mine, laid as the enemy came on, would arm under a tank that stood there and fought. A tank that
    // lays mines without being asked always has a fresh one under it: it cannot leave them all.
    for (const auto& mine : state.mines) {
        if (!me.mineDiarrhea && mine->armingTimer > 0 && mine->armingTimer <= kLeaveOwnMine &&
            mine->ownerName == me.playerName &&
            distance(plan.at, mine->getPosition()) < mine->radius + me.radius + 2.0f) {
            plan.underfoot = mine.get();
        }
    }
    // Rolling off it already, the tank may keep shooting: the recoil only matters to one standing still.
    if (plan.underfoot) {
        // Speed counts along the tank's back: driving forward makes it negative.
        const TwoFloats rolling = vec::scale(aiming::facing(me.angle), -me.speed);
        plan.holdFire = dot(rolling, vec::unit(vec::sub(plan.at, plan.underfoot->getPosition()))) < 0.5f;
    }
    return plan;
}

void ComputerPlayer::steerTank(const MatchWorld& state, const Tank& me, Plan& plan, HeldControls& out) {
    wantedToMove = false;
    const TwoFloats at = plan.at;
    if (escapeTimer > 0) {
        // Backing out ends early rather than into a mine, a field or a pickup it keeps off.
        const TwoFloats way = vec::scale(aiming::facing(me.angle), escapeBackwards ? -1.0f : 1.0f);
        if (danger(vec::add(at, vec::scale(way, computerGeometry::kNearLook * 0.5f)), me.radius) >= 1.0f ||
            danger(vec::add(at, vec::scale(way, computerGeometry::kNearLook)), me.radius) >= 1.0f) {
            escapeTimer = 0;
        }
    }
    // A shot on its way matters more than anything but its own mine about to arm underneath.
    if (plan.threat.bullet && !(plan.underfoot && plan.fighting) && planDodge(me, plan.threat, plan, out)) {
        dodging = true;
        lastDodge = updates;
    } else if (escapeTimer > 0) {
        if (!state.turnBased || state.turnTime > 0) --escapeTimer;
        out[escapeBackwards ? Control::Backward : Control::Forward] = true;
        out[escapeLeft ? Control::Left : Control::Right] = true;
    } else if (plan.underfoot && plan.fighting) {
        // Straight off it, whatever else is going on: no shot or range is worth a mine going off underneath.
        const TwoFloats mineAt = plan.underfoot->getPosition();
        TwoFloats away = vec::sub(at, mineAt);
        if (vec::length(away) < 1.0f) away = aiming::facing(me.angle);
        driveAlong(me, steer(me, vec::add(at, vec::scale(vec::unit(away), 64.0f)), &mineAt), out);
        wantedToMove = true;
    } else if (plan.pickup && !plan.pressMAD &&
               (!plan.fighting || pressing || distance(at, plan.pickup->getPosition()) < 200.0f)) {
        driveAlong(me, steer(me, routeTo(state, me, plan.pickup->getPosition())), out);
        wantedToMove = true;
    } else if (plan.fighting && !plan.pressMAD) {
        turnTowards(me, aiming::angleOf(vec::sub(plan.aimPoint, at)) + aimWobble, out);
        holdRange(state, me, plan, out);
    } else {
        driveAlong(me, steer(me, routeTo(state, me, plan.goal)), out);
        wantedToMove = true;
    }
}

void ComputerPlayer::holdRange(const MatchWorld& state, const Tank& me, Plan& plan, HeldControls& out) {
    // Keep to a comfortable range along the line of fire, if the way is clear; pressing on, it fights at close
    // quarters where hardly a shot misses.
    const TwoFloats at = plan.at;
    const TwoFloats facing = aiming::facing(me.angle);
    const float nearRange = plan.closeQuarters ? 50.0f : tuning.nearRange;
    const float farRange = plan.closeQuarters ? 100.0f : tuning.farRange;
    int drive = 0;
    if (plan.targetDistance > farRange) drive = 1;
    if (plan.targetDistance < nearRange) drive = -1;
    // Each shot's recoil carries a tank that stands still about a tank's length back: lean forward when what
    // lies there is dangerous.
    const float look = computerGeometry::kNearLook;
    const bool dangerBehind = danger(vec::sub(at, vec::scale(facing, look)), me.radius) >= 1.0f;
    if (drive <= 0 && dangerBehind) drive = 1;
    if (drive == 0) return;
    const TwoFloats step = vec::scale(facing, static_cast<float>(drive));
    const TwoFloats ahead = vec::add(at, vec::scale(step, look));
    // Leaning forward it may come closer to a mine than it would like, as long as it touches none.
    const bool creep = drive > 0 && dangerBehind && !mineTouches(state, me, ahead) &&
                       !mineTouches(state, me, vec::add(at, vec::scale(step, look * 0.5f)));
    if (danger(ahead, me.radius) < 1.0f || creep) {
        // Holding a range is not getting somewhere: no stuck check while fighting.
        out[drive > 0 ? Control::Forward : Control::Backward] = true;
    } else if (dangerBehind) {
        // Hemmed in front and back (mines laid on the way in): find the way out before the recoil decides it,
        // and shoot again once rolling.
        out[Control::Left] = false;
        out[Control::Right] = false;
        driveAlong(me, steer(me, vec::add(at, vec::scale(facing, 64.0f))), out);
        plan.holdFire = plan.holdFire || std::fabs(me.speed) < 0.5f;
    }
}

void ComputerPlayer::aimAndFire(const Tank& me, const Plan& plan, HeldControls& out) const {
    // Not while getting off its own mine, as each shot's recoil would push the tank back onto it.
    if (!plan.haveAim || (plan.holdFire && plan.fighting)) return;
    const float aimAngle = aiming::angleOf(vec::sub(plan.aimPoint, plan.at)) + aimWobble;
    const float error = std::fabs(aiming::wrapAngle(aimAngle - me.angle));
    const float d = std::max(distance(plan.at, plan.aimPoint), 1.0f);
    const float tolerance = std::atan2(plan.targetRadius * 0.7f, d) + tuning.fireSlack;
    if (error < tolerance) out[Control::Primary] = true;
}

void ComputerPlayer::layMines(const MatchWorld& state, const Tank& me, const Plan& plan, HeldControls& out) {
    // A mine pays where an enemy is about to drive; not where this tank stands and fights, as its own recoil
    // would push it back onto it.
    if (!tuning.layMines || target < 0 || me.secondaryTimer > 0.0f) return;
    const Tank& enemy = *state.tanks[static_cast<size_t>(target)];
    const TwoFloats v = seenVelocity[static_cast<size_t>(target)];
    const float speed = vec::length(v);
    const TwoFloats toMe = vec::sub(plan.at, enemy.getPosition());
    // In a stalled match it does so while fighting too, if it is rolling on and so leaves the mine behind.
    const bool leavesIt = !plan.fighting || (pressing && std::fabs(me.speed) > 1.0f);
    if (leavesIt && plan.targetDistance > 70.0f && plan.targetDistance < 260.0f && speed > 0.8f &&
        dot(vec::scale(v, 1.0f / speed), vec::unit(toMe)) > 0.85f) {
        out[Control::Secondary] = true;
    }
    // Now and then one is left behind while driving at speed towards a fight (not in one, where the tank stays
    // put): where tanks pass, and the layer is long gone when it arms.
    if (!plan.fighting && wantedToMove && std::fabs(me.speed) > 1.5f && plan.targetDistance < 450.0f &&
        updates % 30 == 0 && random.unit() < 0.5f) {
        out[Control::Secondary] = true;
    }
}

void ComputerPlayer::checkStuck(const MatchWorld& state, const Tank& me) {
    // In turn-based play only its own turn counts: between turns it stands still by rule.
    const TwoFloats at = me.getPosition();
    const bool canMove = !state.turnBased || (state.currentTurn == playerIndex && state.turnTime > 0);
    if (!canMove) {
        stuckCheckTimer = 0;
        stuckCheckAt = at;
        return;
    }
    if (++stuckCheckTimer < kStuckWindow) return;
    if (wantedToMove && escapeTimer == 0 && distance(at, stuckCheckAt) < 10.0f) {
        escapeTimer = kEscapeUpdates;
        escapeLeft = random.below(2) == 0;
        escapeBackwards = me.speed <= 0.0f;
    }
    stuckCheckTimer = 0;
    stuckCheckAt = at;
}

HeldControls ComputerPlayer::startTurn(const MatchWorld& state, HeldControls out) const {
    // The turn starts only once this player does something, and the hand-over forgets controls held through it:
    // let go every other update so the next press counts afresh.
    const bool waiting = state.turnBased && state.currentTurn == playerIndex && state.turnTime < 1;
    if (!waiting) return out;
    if (updates % 2 == 0) return HeldControls{};
    bool any = false;
    for (bool down : out.down) any = any || down;
    if (!any) out[Control::Primary] = true;
    return out;
}
