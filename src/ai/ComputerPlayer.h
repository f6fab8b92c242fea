#pragma once

#include <array>
#include <vector>

#include "helper/Random.h"
#include "helper/Types.h"
#include "src/ai/ComputerLevel.h"
#include "src/ai/PathField.h"

class MatchWorld;
class Mine;
class Tank;

/// A computer player for one seat. Each update it looks at the arena as a person would see it
/// (places, movements it can observe, walls, visible mines, fields, shockwaves, pickups, the MAD
/// button) and answers with the controls to hold; the play state feeds them in like keys.
class ComputerPlayer {
public:
    /// `seed` starts the player's own random stream: the same seed and match give the same choices.
    ComputerPlayer(int playerIndex, ComputerLevel level, int32_t seed = 0);

    /// The controls to hold in this update. Random choices come from the player's own stream, never from the
    /// world's or the screen's.
    HeldControls decide(const MatchWorld& state);

    ComputerLevel getLevel() const { return level; }
    int getPlayerIndex() const { return playerIndex; }
    /// Whether it has found the match stalled and presses on.
    bool isPressing() const { return pressing; }
    /// The tank it is after, or -1 before its first look (or with no enemy left).
    int getTarget() const { return target; }

    /// A nearby circle to keep clear of; `solid` ones stop a tank, the others hurt it.
    struct Hazard {
        TwoFloats centre;
        float radius;
        bool solid;
    };
    /// A bullet expected to pass close by: when, how close and on which side of the tank.
    struct Threat {
        float time = 1e9f;
        float miss = 1e9f;
        TwoFloats away{0.0f, 0.0f};
    };

private:
    struct Tuning {
        float aimNoise;      ///< radians of wobble added to the aim
        bool lead;           ///< aims where a moving tank will be
        float fireSlack;     ///< extra radians of aim error at which it still fires
        float threatHorizon; ///< updates ahead in which bullets are dodged; 0 never
        float hazardMargin;  ///< extra distance kept from mines, fields and shockwaves
        bool bankShots;      ///< fires off the border when bullets bounce
        float pickupRange;   ///< goes for pickups closer than this
        bool useMADButton;
        bool layMines;
        int reaction;    ///< updates between fresh looks at the target's movement
        float nearRange; ///< backs off from a target closer than this
        float farRange;  ///< closes in on a target further than this
    };
    static Tuning tuningFor(ComputerLevel level);

    void observeTanks(const MatchWorld& state);
    /// Whether the enemies' armour keeps falling; after a long while without, the player presses on.
    void judgeProgress(const MatchWorld& state);
    /// A tank whose gun has not turned for a long while outside turn-based play: nobody is playing it.
    bool looksIdle(size_t tank) const { return tank < stillFor.size() && stillFor[tank] >= kIdleAfter; }
    int chooseTarget(const MatchWorld& state, const Tank& me);
    /// Whether a tank other than this one and `tank` has its gun on `tank`, within fighting range.
    bool underFireFromAnother(const MatchWorld& state, size_t tank) const;
    /// Whether this tank is clearly nearer to `tank` than any other tank is.
    bool nearestToThem(const MatchWorld& state, const Tank& me, size_t tank) const;
    void gatherHazards(const MatchWorld& state, const Tank& me);
    /// Whether the tank keeps off this mine: it can see it and knows it is (or is about to be) armed.
    bool keepsOff(const Mine& mine, const Tank& me) const;
    /// Whether a mine it keeps off would touch the tank, or all but, if it stood at p.
    bool mineTouches(const MatchWorld& state, const Tank& me, TwoFloats p) const;
    Threat findThreat(const MatchWorld& state, const Tank& me) const;
    /// Whether a shot from a to b passes no wall (nor other solid block).
    bool clearLine(const MatchWorld& state, TwoFloats a, TwoFloats b, float width) const;
    /// The goal itself when the way is clear, else the next point on the way round what is in between.
    TwoFloats routeTo(const MatchWorld& state, const Tank& me, TwoFloats goal);
    /// A direction of travel towards goal that keeps clear of the nearby hazards (but the one centred on skip).
    TwoFloats steer(const Tank& me, TwoFloats goal, const TwoFloats* skip = nullptr);
    /// How bad it is for the tank to be at p (0: fine), leaving out a hazard centred on `skip` if given.
    float danger(TwoFloats p, float radius, const TwoFloats* skip = nullptr) const;
    /// Turn and drive so the tank moves along u; may drive backwards when u is behind.
    void driveAlong(const Tank& me, TwoFloats u, HeldControls& out) const;
    /// Turn towards a facing angle; returns the remaining error in radians.
    float turnTowards(const Tank& me, float angle, HeldControls& out) const;

    /// Targets further than this are only driven towards, not fought.
    static constexpr float kFightingRange = 700.0f;
    /// A gun within about 15 degrees of a tank is on it.
    static constexpr float kOnTargetCosine = 0.966f;
    /// How much further away an enemy already under fire from another tank seems.
    static constexpr float kEngagedPenalty = 200.0f;
    /// How much nearer an enemy seems that has this tank as its clearly nearest.
    static constexpr float kComingForMe = 100.0f;
    /// Enemies whose target scores lie this close (about a tank's width) are equally good targets.
    static constexpr float kTargetTie = 32.0f;
    /// Updates without a turn of the gun before a tank counts as unplayed.
    static constexpr int kIdleAfter = 180;
    /// Updates without the enemies' armour reaching a new low before the player presses on.
    static constexpr int kPressOnAfter = 900;

    int playerIndex;
    ComputerLevel level;
    Tuning tuning;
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
    TwoFloats lastHeading{0.0f, 0.0f};
    PathField path;
    int pathAge = 0;
};
