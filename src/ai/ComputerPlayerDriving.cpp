// How a computer player moves its tank: round walls and hazards, along a direction, and out of a shot's way.
#include <algorithm>
#include <cmath>

#include "src/ai/Aiming.h"
#include "src/ai/ComputerGeometry.h"
#include "src/ai/ComputerPlayer.h"
#include "src/game/GameConstants.h"
#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"

using computerGeometry::distance;
using computerGeometry::dot;
using computerGeometry::kPi;

namespace {
constexpr float kBulletSpeed = 6.0f;
/// Sixteen headings are enough to find a way round a wall end.
constexpr int kHeadings = 16;
/// Updates between fresh maps of the ways round obstacles.
constexpr int kPathRefresh = 30;
/// How far clear of a shot's path a dodge aims to be, beyond touching.
constexpr float kDodgeMargin = 8.0f;
/// A tank keeps this far inside the arena's edge.
constexpr float kEdgeMargin = 16.0f;

/// Where a tank driven with fixed controls goes, update by update, as its own driving step moves it.
struct Rollout {
    TwoFloats at;
    float sine;
    float cosine;
    float speed;
    TwoFloats drift; ///< knockback and recoil together, dying away as they do on the tank
};
} // namespace

TwoFloats ComputerPlayer::routeTo(const MatchWorld& state, const Tank& me, TwoFloats goal) {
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
        score -= 3.0f * danger(vec::add(at, vec::scale(u, computerGeometry::kNearLook)), me.radius, skip);
        score -= 1.5f * danger(vec::add(at, vec::scale(u, computerGeometry::kFarLook)), me.radius, skip);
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

bool ComputerPlayer::planDodge(const Tank& me, const Threat& threat, const Plan& plan, HeldControls& out) const {
    // Every way of holding the drive and turning controls is rolled out until the shot has passed; the one
    // that leaves the widest gap wins, and among those clear of it the one that keeps the gun turning
    // towards the target and the tank where it was.
    const float rate = me.turnFactor * me.maxSpeed;
    const float hit = me.radius + game::kBulletRadius;
    const int steps = std::min(static_cast<int>(threat.time) + 8, 90);
    int aimTurn = 0;
    if (plan.haveAim) {
        const float error = aiming::wrapAngle(aiming::angleOf(vec::sub(plan.aimPoint, plan.at)) - me.angle);
        if (std::fabs(error) > std::fabs(rate) * 0.5f) aimTurn = error > 0.0f ? 1 : -1;
    }
    float bestScore = -1e9f;
    float bestGap = 0.0f;
    int bestDrive = 0;
    int bestTurn = 0;
    for (int drive = -1; drive <= 1; ++drive) {
        for (int turn = -1; turn <= 1; ++turn) {
            const float turnStep = rate * static_cast<float>(turn);
            const float stepCos = std::cos(turnStep);
            const float stepSin = std::sin(turnStep);
            // Driving forward asks for a negative speed along (sin, -cos).
            const float wanted = -me.maxSpeed * static_cast<float>(drive);
            Rollout tank{plan.at, std::sin(me.angle), std::cos(me.angle), me.speed, vec::add(me.knockback, me.push)};
            TwoFloats shot = threat.from;
            float gap = 1e9f;
            for (int k = 0; k < steps; ++k) {
                const TwoFloats back{tank.sine, -tank.cosine};
                const float sine = tank.sine * stepCos + tank.cosine * stepSin;
                tank.cosine = tank.cosine * stepCos - tank.sine * stepSin;
                tank.sine = sine;
                const float step = std::fabs(wanted - tank.speed) > 1.0f ? me.maxSpeed * 0.02f : me.maxSpeed * 0.01f;
                tank.speed =
                    tank.speed < wanted ? std::min(tank.speed + step, wanted) : std::max(tank.speed - step, wanted);
                tank.at = vec::add(tank.at, vec::add(vec::scale(back, tank.speed), tank.drift));
                tank.drift = vec::scale(tank.drift, 0.95f);
                tank.at.x = std::clamp(tank.at.x, plan.topLeft.x + kEdgeMargin, plan.bottomRight.x - kEdgeMargin);
                tank.at.y = std::clamp(tank.at.y, plan.topLeft.y + kEdgeMargin, plan.bottomRight.y - kEdgeMargin);
                shot = vec::add(shot, vec::scale(threat.heading, kBulletSpeed));
                gap = std::min(gap, distance(tank.at, shot));
            }
            float score = std::min(gap, hit + kDodgeMargin) - 20.0f * danger(tank.at, me.radius);
            if (turn == aimTurn) score += 2.0f;
            if (drive == 0) score += 1.0f;
            if (score > bestScore) {
                bestScore = score;
                bestGap = gap;
                bestDrive = drive;
                bestTurn = turn;
            }
        }
    }
    // Nothing takes it out of the way: better to keep the gun on the target.
    if (bestGap < hit) return false;
    if (bestDrive != 0) out[bestDrive > 0 ? Control::Forward : Control::Backward] = true;
    if (bestTurn != 0) out[bestTurn > 0 ? Control::Right : Control::Left] = true;
    return true;
}
