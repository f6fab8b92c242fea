/*
 * Runs a turret's life each update: forget dead targets, search anew when the retarget countdown
 * runs out, turn the barrel towards the target, and fire on the fire countdown. Targets are weak
 * pointers to a tank or a creature; retarget clears both and sets at most one, and relink passes
 * them through the remap when the world is copied. Tanks are scanned directly while creatures are
 * found through the world's creature index with a colour filter. Drawing is either a snowman or a
 * base plus a two-layer barrel rotated from aim, the base being shared with the zombie spawner
 * through addBase.
 */
#include "src/game/creatures/Turret.h"

#include <algorithm>
#include <cmath>

#include "drawing/SpriteList.h"
#include "src/game/EntityKind.h"
#include "src/game/EntityRemap.h"
#include "src/game/GameConstants.h"
#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"
#include "src/game/creatures/CreatureMath.h"

using namespace creatures;

// The starting barrel angle is a random draw scaled by a full turn.
Turret::Turret(TwoFloats position, const ThreeFloats& turretColour, bool asSnowman, RandomStream& random)
    : NPC(EntityKind::Turret, position), colour(turretColour), snowman(asSnowman), aim(random.unit() * game::kTwoPi) {}

// Both targets are passed through copies.follow, the remap supplied with a world copy.
void Turret::relink(const EntityRemap& copies) {
    targetTank = copies.follow(targetTank);
    targetCreature = copies.follow(targetCreature);
}

bool Turret::canCollideWith(EntityKind otherKind) const {
    return otherKind == EntityKind::Bullet || otherKind == EntityKind::Shockwave;
}

bool Turret::collide(std::shared_ptr<Collidable>& other, MatchWorld&) {
    if (other->kind == EntityKind::Bullet) {
        health -= kBulletHitDamage;
    } else if (other->kind == EntityKind::Shockwave) {
        health -= kShockwaveDamagePerUpdate;
    }
    return true;
}

// Runs before retargeting and aiming so a target killed since the last update is neither kept nor
// aimed at; an expired pointer simply fails to lock.
void Turret::dropDeadTargets() {
    const auto tank = targetTank.lock();
    if (tank && tank->isDead()) targetTank.reset();
    const auto creature = targetCreature.lock();
    if (creature && creature->isDead()) targetCreature.reset();
}

void Turret::retarget(MatchWorld& world) {
    targetTank.reset();
    targetCreature.reset();
    const TwoFloats here = getPosition();
    // The search radius is the smaller of the turret's own range and the search cap, both compared
    // as squares.
    const float limit = std::min(range * range, kTurretSearchLimitSquared);

    std::shared_ptr<Tank> nearestTank;
    float tankDistance = limit;
    for (const auto& tank : world.tanks) {
        // Dead tanks and tanks of exactly the turret's colour are skipped; the strict comparison
        // keeps the first of equally near tanks.
        if (tank->isDead() || sameColour(tank->colour, colour)) continue;
        const float d = distanceSquared(here, tank->getPosition());
        if (d < tankDistance) {
            nearestTank = tank;
            tankDistance = d;
        }
    }
    std::shared_ptr<NPC> nearestCreature;
    float creatureDistance = limit;
    const int found = world.creatureIndex.nearest(world.creatures, here, limit, [this](const NPC& creature) {
        return !creature.isDead() && !sameColour(creature.getColour(), colour);
    });
    if (found >= 0) {
        nearestCreature = world.creatures[static_cast<size_t>(found)];
        // The index returns only a position, so the distance is recomputed for the comparison with
        // the tank.
        creatureDistance = distanceSquared(here, nearestCreature->getPosition());
    }

    // A creature at the same distance as a tank wins.
    if (nearestTank && (!nearestCreature || creatureDistance > tankDistance)) {
        targetTank = nearestTank;
    } else if (nearestCreature) {
        targetCreature = nearestCreature;
    } else {
        return; // nothing in range: search again next update
    }
    // Only a found target starts the countdown, so it is kept for that many updates unless it dies
    // first.
    retargetTimer = kTurretRetargetUpdates;
}

bool Turret::aimAtTarget() {
    // The tank target is tried first, then the creature target.
    std::shared_ptr<Collidable> target = targetTank.lock();
    const bool atTank = static_cast<bool>(target);
    if (!target) target = targetCreature.lock();
    if (!target) return false;

    // Taking atan2 of (dx, dy) matches aim's (sin aim, cos aim) convention: a target at the same x
    // and a larger y gives 0.
    float a = std::atan2(target->x - x, target->y - y);
    // Only at tanks does the barrel take the short way round.
    if (atTank) {
        while (a - aim > game::kPi) a -= game::kTwoPi;
        while (aim - a > game::kPi) a += game::kTwoPi;
    }
    // Each update the barrel covers kTurretTurnShare of the remaining gap, and it snaps exactly
    // onto the target once within kTurretOnTarget, so the approach ends instead of shrinking
    // forever.
    aim += (a - aim) * kTurretTurnShare;
    if (std::fabs(a - aim) < kTurretOnTarget) aim = a;
    return true;
}

void Turret::update(MatchWorld& world) {
    dropDeadTargets();
    if (retargetTimer > 0) {
        retargetTimer -= 1;
    } else {
        retarget(world);
    }
    const bool hasTarget = aimAtTarget();

    // The fire countdown runs with or without a target, and a shot happens only on the update it
    // lands exactly on 0. From the initial 0 the first update takes it to -1 and resets it, so the
    // first possible shot comes kTurretFireUpdates updates later.
    fireTimer -= 1;
    if (hasTarget && fireTimer == 0) {
        const TwoFloats d{std::sin(aim), std::cos(aim)};
        // The bullet starts kTurretMuzzle pixels along the barrel.
        world.addBullet({x + kTurretMuzzle * d.x, y + kTurretMuzzle * d.y}, d, colour, kTurretOwnerName);
        world.announce(GameEvent::TurretFired, getPosition());
    }
    if (fireTimer <= 0) fireTimer = kTurretFireUpdates;
}

void Turret::addSnowman(SpriteList& sprites) const {
    const TwoFloats corner{x - kSnowmanOffset.x, y - kSnowmanOffset.y};
    sprites.add(L"Snowman", corner, game::kWhite, 1.0f);
    sprites.add(L"SnowmanHat", corner, colour, 1.0f);
    sprites.add(L"SnowmanBobble", corner, game::kWhite, 1.0f);
}

void Turret::addBase(SpriteList& sprites, TwoFloats centre, const ThreeFloats& colour) {
    sprites.add(L"TurretBaseBottom", {centre.x - kTurretBaseBottomHalf, centre.y - kTurretBaseBottomHalf},
                kCreatureShadow, 1.0f);
    sprites.add(L"TurretBaseTop", {centre.x - kTurretBaseTopHalf, centre.y - kTurretBaseTopHalf}, colour, 1.0f);
}

void Turret::addSprites(SpriteList& sprites) const {
    if (snowman) {
        addSnowman(sprites);
        return;
    }
    addBase(sprites, getPosition(), colour);
    // Converts aim to the sprite's rotation: aim 0, pointing towards larger y, gives atan2(0, -1)
    // = π.
    const float angle = std::atan2(std::sin(aim), -std::cos(aim));
    sprites.add(L"TurretCannonBottom", {x - kTurretCannonBottomHalf, y - kTurretCannonBottomHalf}, angle,
                {kTurretCannonBottomHalf, kTurretCannonBottomHalf}, kCreatureShadow, 1.0f);
    sprites.add(L"TurretCannonTop", {x - kTurretCannonTopHalf, y - kTurretCannonTopHalf}, angle,
                {kTurretCannonTopHalf, kTurretCannonTopHalf}, colour, 1.0f);
}
