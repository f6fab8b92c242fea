#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "helper/Random.h"
#include "helper/Types.h"
#include "src/ai/ComputerLevel.h"
#include "src/ai/ComputerTuning.h"
#include "src/ai/PathField.h"

class Bullet;
class MatchWorld;
class Mine;
class Pickup;
class Tank;

/// A computer player for one seat. Each update it looks at the arena as a person would see it
/// (places, movements it can observe, walls, visible mines, fields, shockwaves, pickups, the MAD
/// button) and answers with the controls to hold; the play state feeds them in like keys.
class ComputerPlayer {
public:
    /// `seed` starts the player's own random stream: the same seed and match give the same choices.
    ComputerPlayer(int playerIndex, ComputerLevel level, int32_t seed = 0);
    /// A copy holds everything the player remembers (its random stream's place, targets, timers, the shot it
    /// last judged, its map of the ways round things) and no reference into a world: a copy kept beside a
    /// world snapshot and assigned back after that snapshot is restored decides exactly as the player did.
    ComputerPlayer(const ComputerPlayer&) = default;
    /// Takes on everything the other remembers, as the copy does.
    ComputerPlayer& operator=(const ComputerPlayer&) = default;

    /// The controls to hold in this update. Random choices come from the player's own stream, never from the
    /// world's or the screen's.
    HeldControls decide(const MatchWorld& state);

    ComputerLevel getLevel() const { return level; }
    int getPlayerIndex() const { return playerIndex; }
    /// Whether it has found the match stalled and presses on.
    bool isPressing() const { return pressing; }
    /// The tank it is after, or -1 before its first look (or with no enemy left).
    int getTarget() const { return target; }
    /// Whether it is getting out of the way of a shot in this update.
    bool isDodging() const { return dodging; }
    /// Whether it takes tank i for one nobody plays (it has neither turned nor driven for a long while).
    bool takesForUnplayed(int tank) const { return tank >= 0 && looksIdle(static_cast<size_t>(tank)); }

    /// A nearby circle to keep clear of; `solid` ones stop a tank, the others hurt it.
    struct Hazard {
        TwoFloats centre;
        float radius;
        bool solid;
    };
    /// The bullet expected to hit the tank first: which, when, and on which side of the tank it passes.
    struct Threat {
        const Bullet* bullet = nullptr;
        float time = 1e9f;
        TwoFloats from{0.0f, 0.0f};
        TwoFloats heading{0.0f, 0.0f};
    };

private:
    /// What this update's look at the arena decided: where to go, what to shoot at, what to avoid.
    struct Plan {
        TwoFloats topLeft{0.0f, 0.0f};
        TwoFloats bottomRight{0.0f, 0.0f};
        TwoFloats at{0.0f, 0.0f};
        TwoFloats goal{0.0f, 0.0f};
        TwoFloats aimPoint{0.0f, 0.0f};
        float targetRadius = 16.0f;
        float targetDistance = 1e9f;
        bool haveAim = false;
        bool fighting = false;
        bool closeQuarters = false;
        const Pickup* pickup = nullptr;
        bool pressMAD = false;
        const Mine* underfoot = nullptr;
        bool holdFire = false;
        Threat threat;
    };

    // The steps of a decision, in order.
    /// Takes in the tanks, the match's progress, the effects announced and the hazards nearby.
    void readWorld(const MatchWorld& state);
    /// The enemy to go after: a threat, an opportunity, and pressure on whoever is getting ahead.
    int chooseTarget(const MatchWorld& state, const Tank& me);
    /// Where to go and what to aim at: the target, a pickup, the MAD button.
    Plan makePlan(const MatchWorld& state, const Tank& me);
    /// Turns and drives: dodging, leaving its own mine, backing out, fetching, fighting or travelling.
    void steerTank(const MatchWorld& state, const Tank& me, Plan& plan, HeldControls& out);
    /// Fires when the gun is on what it aims at.
    void aimAndFire(const Tank& me, const Plan& plan, HeldControls& out) const;
    /// Leaves a mine where an enemy is about to drive.
    void layMines(const MatchWorld& state, const Tank& me, const Plan& plan, HeldControls& out);
    /// Backs out and turns when it wanted to move but got nowhere.
    void checkStuck(const MatchWorld& state, const Tank& me);
    /// In turn-based play, starts its own turn by pressing a control afresh.
    HeldControls startTurn(const MatchWorld& state, HeldControls out) const;

    // Reading the world.
    void observeTanks(const MatchWorld& state);
    void readEffects(const MatchWorld& state);
    /// Whether tank i has its gun on another living tank.
    bool aimsAtSomeone(const MatchWorld& state, size_t i) const;
    /// Whether the enemies' armour keeps falling; after a long while without, the player presses on.
    void judgeProgress(const MatchWorld& state);
    /// A tank that has neither turned nor driven for a long while, or whose last turn in turn-based play was
    /// taken for it: nobody plays it.
    bool looksIdle(size_t tank) const { return tank < stillFor.size() && stillFor[tank] >= kIdleAfter; }
    void gatherHazards(const MatchWorld& state, const Tank& me);
    /// Whether the tank keeps off this mine: it can see it and knows it is (or is about to be) armed.
    bool keepsOff(const Mine& mine, const Tank& me) const;
    /// Whether a mine it keeps off would touch the tank, or all but, if it stood at p.
    bool mineTouches(const MatchWorld& state, const Tank& me, TwoFloats p) const;
    /// Whether a shot from a to b passes no wall (nor other solid block).
    bool clearLine(const MatchWorld& state, TwoFloats a, TwoFloats b, float width) const;
    /// How bad it is for the tank to be at p (0: fine), leaving out a hazard centred on `skip` if given.
    float danger(TwoFloats p, float radius, const TwoFloats* skip = nullptr) const;

    // Choosing a target.
    /// Whether tank `from` has its gun on the point, within fighting range.
    bool gunOn(const Tank& from, TwoFloats point) const;
    /// Armour of tank i above the most any other living tank has: above 0 it is getting ahead of everyone.
    float armourLead(const MatchWorld& state, size_t i) const;
    /// Whether tank i has its gun on another tank than this one while no played tank but this one has its gun on i.
    bool freeHand(const MatchWorld& state, size_t i) const;

    // Shots coming at it.
    /// The first bullet on course to hit the tank within the horizon it sees, if it notices it.
    Threat findThreat(const MatchWorld& state, const Tank& me);
    /// The turn and drive that take the tank furthest off the threat's line; false when none helps.
    bool planDodge(const Tank& me, const Threat& threat, const Plan& plan, HeldControls& out) const;

    // Driving.
    /// The goal itself when the way is clear, else the next point on the way round what is in between.
    TwoFloats routeTo(const MatchWorld& state, const Tank& me, TwoFloats goal);
    /// A direction of travel towards goal that keeps clear of the nearby hazards (but the one centred on skip).
    TwoFloats steer(const Tank& me, TwoFloats goal, const TwoFloats* skip = nullptr);
    /// Turn and drive so the tank moves along u; may drive backwards when u is behind.
    void driveAlong(const Tank& me, TwoFloats u, HeldControls& out) const;
    /// Turn towards a facing angle; returns the remaining error in radians.
    float turnTowards(const Tank& me, float angle, HeldControls& out) const;
    /// Holds a range to the target along the line of fire, as far as hazards allow.
    void holdRange(const MatchWorld& state, const Tank& me, Plan& plan, HeldControls& out);

    /// Targets further than this are only driven towards, not fought.
    static constexpr float kFightingRange = 700.0f;
    /// A gun within about 15 degrees of a tank is on it.
    static constexpr float kOnTargetCosine = 0.966f;
    /// Enemies whose target scores lie this close (about a tank's width) are equally good targets.
    static constexpr float kTargetTie = 32.0f;
    /// Updates without a turn or a roll of the tank before it counts as unplayed.
    static constexpr int kIdleAfter = 180;
    /// Updates without the enemies' armour reaching a new low before the player presses on.
    static constexpr int kPressOnAfter = 900;

    int playerIndex;
    ComputerLevel level;
    ComputerTuning tuning;
    RandomStream random;
    int updates = 0;
    int target = -1;
    std::array<TwoFloats, 4> seenAt{};
    std::array<TwoFloats, 4> seenVelocity{};
    std::array<bool, 4> seen{};
    std::array<TwoFloats, 4> aimVelocity{};
    std::array<TwoFloats, 4> aimAt{};
    std::array<float, 4> seenAngle{};
    std::array<int, 4> stillFor{};
    bool idleEnemy = false; ///< an enemy nobody plays is still alive
    float lowestEnemyArmour = 1e9f;
    int quietFor = 0;
    /// The match has stalled: close in, take every gamble a pickup offers and leave mines in the enemy's way.
    bool pressing = false;
    std::vector<Hazard> hazards;
    float aimWobble = 0.0f;
    TwoFloats stuckCheckAt{0.0f, 0.0f};
    int stuckCheckTimer = 0;
    int escapeTimer = 0;
    bool escapeLeft = false;
    bool escapeBackwards = false;
    bool bouncing = false;     ///< "Bouncing bullets!" has been announced
    bool regenerating = false; ///< "Regenerating armour!" has been announced
    bool wantedToMove = false;
    bool avoidPickups = false; ///< not behind the target, so nothing to gain from a gamble
    /// Pressing on with armour to spare: mines cost less than a match that never ends.
    bool crossMines = false;
    /// The serial of the last shot judged for noticing (0: none), and whether it was noticed: each shot is judged
    /// once. A serial, not an address, so that neither a new bullet made where a spent one lay nor a restored
    /// world handing that bullet's place to another is taken for it.
    uint32_t judgedShot = 0;
    bool sawShot = false;
    bool dodging = false;
    /// The last update it spent dodging: shots that come soon after are left to chance, so that a stream of
    /// them does not keep its gun off the target for good.
    int lastDodge = -1000;
    TwoFloats lastHeading{0.0f, 0.0f};
    PathField path;
    int pathAge = 0;
};
