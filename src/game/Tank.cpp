/*
 * Drives a player's tank. The control handlers only set a target speed, a turn rate and held
 * flags. The two update steps turn these into motion, shots and mines: updateMovement eases the
 * speed towards the target, moves along the facing and fires, and updateWeapons applies the turbo
 * dash, knockback and push, records the trail, clamps the position and runs the weapon timers.
 * speedMultiplier is reset to 1 at the end of updateWeapons, so a multiplySpeed call only affects
 * the following movement. collide reacts to each kind of entity it touches and then runs the
 * collision modifiers.
 */
#include "src/game/Tank.h"

#include <algorithm>
#include <cmath>

#include "src/game/Bullet.h"
#include "src/game/GameConstants.h"
#include "src/game/MatchWorld.h"
#include "src/game/Mine.h"
#include "src/game/PlayerMarks.h"
#include "src/game/PrimaryDispensers.h"
#include "src/game/Puddle.h"
#include "src/game/Vector2.h"
#include "drawing/Drawer.h"

namespace {
// Limit for each knockback component that addKnockback builds up; collide sets its 6-unit tank
// bounce directly instead of adding to it.
constexpr float kKnockbackCap = 28.0f;
constexpr float kClampMargin = 16.0f; // also for giant tanks: the border wall pushes them the rest
// Armour runs from 0 to 1, and each damage amount below is scaled by damageTaken where it is
// applied, so at damageTaken 1 one mine removes 0.15 of a full tank.
constexpr float kBulletDamage = 0.02f;
constexpr float kBulletHeal = 0.01f;
constexpr float kShockwaveDamage = 0.005f;
constexpr float kMineDamage = 0.15f;
constexpr float kBeeDamage = 0.01f;
constexpr float kZombieDamage = 0.1f;
constexpr float kKamikazeDamage = 0.25f;
// Updates a kamikaze tank must wait after one blast before another tank contact can set it off
// again.
constexpr int kKamikazeCooldown = 60;

float capKnockback(float v) {
    return std::clamp(v, -kKnockbackCap, kKnockbackCap);
}

/// Velocities die away by 5 % per update and stop once they are tiny.
float decay(float v) {
    // For example, a push of 2 keeps shrinking for 58 updates and is set to 0 at the 59th, when 2
    // × 0.95^59 ≈ 0.097 falls below 0.1.
    v *= 0.95f;
    return std::fabs(v) < 0.1f ? 0.0f : v;
}

/// The joystick dead zone: nothing below 0.2, the rest stretched back to the full range.
float deadZone(float v) {
    if (std::fabs(v) < 0.2f) return 0.0f;
    // A stick value of 0.6 gives (0.6 − 0.2) × 1.25 = 0.5, and 1.0 still gives 1.0, so the output
    // again spans −1 to 1.
    return v > 0.0f ? (v - 0.2f) * 1.25f : (v + 0.2f) * 1.25f;
}

// Exact comparison: colours match only when all three components are equal, which is how bees and
// tanks tell friend from foe.
bool sameColour(const ThreeFloats& a, const ThreeFloats& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
} // namespace

Tank::Tank(TwoFloats centre, const ThreeFloats& playerColour, int index, float facing)
    : Collidable(EntityKind::Tank, centre), colour(playerColour), angle(facing),
      playerName(L"Player" + std::to_wstring(index + 1)), playerIndex(index) {
    // Every tank starts with one single-shot dispenser; addDispenser adds more, and all of them
    // fire together.
    dispensers.push_back(std::make_shared<SingleShotDispenser>());
    exhaust.minSpeed = 0.5f;
    exhaust.maxSpeed = 6.0f;
    exhaust.setColours({1.0f, 0.75f, 0.25f}, {0.25f, 0.25f, 0.25f});
    // Filling the whole trail with the start point means the first drawing shows no line back to
    // any earlier place.
    trailPoints.assign(kTrailLength, centre);
    trailWidths.assign(kTrailLength, 2.0f * radius);
    trailColours.assign(kTrailLength, colour);
    trailAlphas.resize(kTrailLength);
    // The trail fades in from its tail and is fully opaque for its last few points.
    for (int i = 0; i < kTrailLength; ++i) {
        float a = 0.0f;
        if (i > 60) {
            a = 1.0f;
        } else if (i >= 3) {
            // From index 3 to 60, t runs from 0 to 1, and t / (9 − 8t) stays faint most of the
            // way: at index 32, t is 0.5 and the alpha only 0.1, reaching 1 at index 60.
            const float t = static_cast<float>(i - 3) / 58.0f;
            a = t / (9.0f - 8.0f * t);
        }
        trailAlphas[static_cast<size_t>(i)] = a;
    }
}

void Tank::keyDown(const std::wstring& control) {
    if (control == L"Forward") {
        // Forward sets a negative target because speed is measured along d, which points backwards
        // in updateMovement.
        targetSpeed = -maxSpeed;
    } else if (control == L"Backward") {
        targetSpeed = maxSpeed;
    } else if (control == L"Left") {
        // The held flags let keyUp fall back to the other turn key when only one of two held keys
        // is released.
        leftHeld = true;
        turnSpeed = -turnFactor * maxSpeed;
    } else if (control == L"Right") {
        rightHeld = true;
        turnSpeed = turnFactor * maxSpeed;
    } else if (control == L"Primary") {
        primaryHeld = true;
    } else if (control == L"Secondary") {
        secondaryHeld = true;
    }
}

void Tank::keyUp(const std::wstring& control) {
    if (control == L"Forward" || control == L"Backward") {
        // Releasing either drive key stops driving, even if the opposite key is still down.
        targetSpeed = 0.0f;
    } else if (control == L"Left" || control == L"Right") {
        (control == L"Left" ? leftHeld : rightHeld) = false;
        if (leftHeld) {
            turnSpeed = -turnFactor * maxSpeed;
        } else if (rightHeld) {
            turnSpeed = turnFactor * maxSpeed;
        } else {
            turnSpeed = 0.0f;
        }
    } else if (control == L"Primary") {
        primaryHeld = false;
    } else if (control == L"Secondary") {
        secondaryHeld = false;
    }
}

void Tank::axis(const std::wstring& control, float value) {
    // Analog input sets the target directly, and both names of a pair behave the same: −0.6 gives
    // −0.5 × maxSpeed, driving forwards at half speed.
    const float v = deadZone(value);
    if (control == L"Forward" || control == L"Backward") {
        targetSpeed = v * maxSpeed;
    } else if (control == L"Left" || control == L"Right") {
        turnSpeed = turnFactor * maxSpeed * v;
    }
}

void Tank::updateMovement(MatchWorld& world, TwoFloats, TwoFloats) {
    // Speed is measured along d; "Forward" drives along -d.
    const TwoFloats d{std::sin(angle), -std::cos(angle)};
    if (turnSpeed != 0.0f) angle += turnSpeed;

    // Acceleration is 2 % of maxSpeed per update while the speed is more than 1 away from the
    // target, and 1 % near it. At maxSpeed 2, going from rest to full forward takes about 25 steps
    // of 0.04 and then 50 of 0.02.
    const float step = std::fabs(targetSpeed - speed) > 1.0f ? maxSpeed * 0.02f : maxSpeed * 0.01f;
    if (speed < targetSpeed) {
        speed = std::min(speed + step, targetSpeed);
    } else if (speed > targetSpeed) {
        speed = std::max(speed - step, targetSpeed);
    }

    // While a turbo dash runs, updateWeapons moves the tank instead of the normal drive.
    if (turboTimer == 0) {
        x += speed * speedMultiplier * d.x;
        y += speed * speedMultiplier * d.y;
    }

    // Fires only while primaryTimer is 0; updateWeapons restarts the timer at primaryInterval
    // while the control stays held.
    if (primaryHeld && primaryTimer <= 0.0f) {
        bool recoil = !noRecoil;
        // Every dispenser fires, even after one has refused the recoil.
        for (const auto& dispenser : std::vector<std::shared_ptr<PrimaryDispenser>>(dispensers)) {
            // The loop runs over a copy of the list, so a dispenser that changes dispensers during
            // fire does not disturb the iteration. A false return turns off the recoil.
            if (!dispenser->fire(*this, world)) recoil = false;
        }
        if (recoil) {
            // The recoil pushes along d, opposite to driving forwards. The sparks come out 16
            // units along d, at the rear edge of a normal-sized tank.
            push = vec::scale(d, 2.0f);
            exhaust.setDrift(d);
            exhaust.burst({x + 16.0f * d.x, y + 16.0f * d.y});
        } else {
            exhaust.setDrift({0.0f, 0.0f});
            exhaust.burst({x, y});
        }
    }

    if (secondaryHeld && secondaryTimer <= 0.0f) {
        // Secondary modifiers run after the mine is laid, over a copy of their list just as the
        // dispensers do.
        world.addMine({x, y}, playerName, colour);
        for (const auto& modifier : std::vector<std::shared_ptr<SecondaryModifier>>(secondaryModifiers)) {
            modifier->onSecondary(*this, world);
        }
    }
}

void Tank::updateWeapons(MatchWorld& world, TwoFloats topLeft, TwoFloats bottomRight) {
    if (turboTimer > 0) {
        const int n = turboTimer;
        turboTimer -= 1;
        // The dash uses the count from before the decrement: 30 / 30 × 13 + 1 = 14 units on the
        // first update, down to 1 / 30 × 13 + 1 ≈ 1.43 on the last, along −d, the forward
        // direction.
        const float dash = speedMultiplier * (static_cast<float>(n) / static_cast<float>(kTurboLength) * 13.0f + 1.0f);
        x += dash * -std::sin(angle);
        y += dash * std::cos(angle);
    }

    // Knockback and push move the tank at full strength first, and decay only after the trail
    // point is taken.
    x += knockback.x;
    y += knockback.y;
    x += push.x;
    y += push.y;

    // Slow tanks record every other update so their trails are as long as fast ones'.
    if (maxSpeed < 3.0f) {
        trailCountdown -= 1;
        if (trailCountdown == 0) {
            recordTrailPoint();
            trailCountdown = 2;
        }
    } else {
        recordTrailPoint();
    }

    knockback = {decay(knockback.x), decay(knockback.y)};
    push = {decay(push.x), decay(push.y)};

    // This clamp uses the fixed 16-unit margin whatever the radius; collide applies its own clamp
    // against the area size.
    if (x - kClampMargin < topLeft.x) {
        x = topLeft.x + kClampMargin;
    } else if (x + kClampMargin > bottomRight.x) {
        x = bottomRight.x - kClampMargin;
    }
    if (y - kClampMargin < topLeft.y) {
        y = topLeft.y + kClampMargin;
    } else if (y + kClampMargin > bottomRight.y) {
        y = bottomRight.y - kClampMargin;
    }

    // A timer at 0 stays there until the control is held, so the first press fires at once;
    // holding the control refires about every primaryInterval updates.
    if (primaryTimer > 0.0f) {
        primaryTimer = std::max(primaryTimer - 1.0f, 0.0f);
    } else if (primaryHeld) {
        primaryTimer = primaryInterval;
    }
    if (secondaryTimer > 0.0f) {
        secondaryTimer = std::max(secondaryTimer - 1.0f, 0.0f);
    } else if (secondaryHeld) {
        secondaryTimer = secondaryInterval;
    }

    // Mine diarrhea lays a mine each time the secondary timer runs out, without the control, and
    // restarts the timer itself.
    if (mineDiarrhea && secondaryTimer <= 0.0f) {
        world.addMine({x, y}, playerName, colour);
        secondaryTimer = secondaryInterval;
        for (const auto& modifier : std::vector<std::shared_ptr<SecondaryModifier>>(secondaryModifiers)) {
            modifier->onSecondary(*this, world);
        }
    }

    if (armour < 1.0f) armour = std::min(armour + armourRegeneration, 1.0f);
    if (bulletsHeal) {
        // Healing bullets come with a steady drain: 0.0005 per update empties a full tank in 2000
        // updates, unless bullets top it up by 0.01 each.
        armour -= 0.0005f;
        if (armour < 0.0f) {
            armour = 0.0f;
            die();
        }
    }
    if (kamikazeCooldown > 0) kamikazeCooldown -= 1;
    exhaust.update();
    // Reset at the end of each update, so an effect must call multiplySpeed again every update for
    // it to last.
    speedMultiplier = 1.0f;
}

bool Tank::hasInput() const {
    // With mine diarrhea a held secondary control is ignored, because mines are laid anyway.
    return primaryHeld || (secondaryHeld && !mineDiarrhea) || leftHeld || rightHeld || targetSpeed != 0.0f ||
           turnSpeed != 0.0f;
}

void Tank::die() {
    dead = true;
    x = -512.0f;
    y = -512.0f;
    placedFromOutside();
}

void Tank::takeDamage(float amount, std::wstring_view killedBy, std::wstring_view killer,
                      const ThreeFloats& killerColour, MatchWorld& world) {
    // The amount is scaled by the handicap: damageTaken 0.5 turns a 0.15 mine hit into 0.075. A
    // killing hit leaves armour at 0 and does not call die here.
    armour -= amount * damageTaken;
    world.announce(GameEvent::TankHit, getPosition());
    if (armour < 0.0f) {
        armour = 0.0f;
        // The message is put together only for the hit that kills: most hits do not.
        std::wstring text(killedBy);
        text += killer;
        world.setHudText(playerIndex, text, killerColour);
    }
}

// Returns true only for a bounce between two tanks; every other contact returns false.
bool Tank::collide(std::shared_ptr<Collidable>& other, MatchWorld& world) {
    const EntityKind otherKind = other->kind;
    const TwoFloats me{x, y};
    const TwoFloats them = other->getPosition();
    const float otherRadius = other->getRadius();
    bool flash = false;

    // Solid things, and other tanks when this tank has no recoil, are not bounced off. The tank
    // only moves back along the line between the centres by the overlap, and coinciding centres
    // give a zero unit vector and no move.
    if (otherKind == EntityKind::Wall || otherKind == EntityKind::MADButton || otherKind == EntityKind::Turret ||
        otherKind == EntityKind::ZombieSpawner || (otherKind == EntityKind::Tank && noRecoil)) {
        // Solid: step back out of the overlap.
        const TwoFloats apart = vec::sub(them, me);
        const TwoFloats u = vec::unit(apart);
        const float overlap = otherRadius + radius - vec::length(apart);
        x -= u.x * overlap;
        y -= u.y * overlap;
    } else if (otherKind == EntityKind::Tank) {
        const TwoFloats n = vec::unit(vec::sub(me, them));
        // Two normal tanks end up 16 + 16 + 1.5 = 33.5 units apart, with a knockback of 6 away
        // from the other that replaces any earlier knockback.
        const float gap = otherRadius + radius + 1.5f;
        x = them.x + n.x * gap;
        y = them.y + n.y * gap;
        knockback = vec::scale(n, 6.0f);
        flash = true;
    } else if (otherKind == EntityKind::Bullet) {
        const auto& bullet = static_cast<const Bullet&>(*other);
        if (bulletsHeal) {
            armour = std::min(armour + kBulletHeal, 1.0f);
        } else {
            takeDamage(kBulletDamage, L"Killed by ", bullet.ownerName, bullet.colour, world);
        }
        // A hit pushes the tank away from the bullet; a tank with no recoil keeps its current
        // push.
        if (!noRecoil) push = vec::scale(vec::unit(vec::sub(me, them)), 2.0f);
    } else if (otherKind == EntityKind::Shockwave) {
        takeDamage(kShockwaveDamage, L"Killed by Shockwave", {}, other->getColour(), world);
        if (!noRecoil) push = vec::scale(vec::unit(vec::sub(me, them)), 2.0f);
    } else if (otherKind == EntityKind::Mine) {
        const auto& mine = static_cast<const Mine&>(*other);
        takeDamage(kMineDamage, L"Killed by ", mine.ownerName, mine.colour, world);
        // A mine pulls the tank towards itself.
        if (!noRecoil) push = vec::scale(vec::unit(vec::sub(them, me)), 2.0f);
    } else if (otherKind == EntityKind::Puddle) {
        static_cast<Puddle&>(*other).onTank(*this, world);
    } else if (otherKind == EntityKind::Bee) {
        if (!sameColour(other->getColour(), colour)) {
            takeDamage(kBeeDamage, L"Killed by bee", {}, other->getColour(), world);
        }
    } else if (otherKind == EntityKind::Zombie) {
        takeDamage(kZombieDamage, L"Killed by zombie", {}, other->getColour(), world);
    }

    // Kamikaze triggers on any tank contact, solid or bounced. It costs this tank 0.25 scaled by
    // damageTaken and leaves a shockwave, and the 60-update cooldown keeps one long contact from
    // repeating it every update.
    if (otherKind == EntityKind::Tank && kamikaze && kamikazeCooldown == 0) {
        armour -= kKamikazeDamage * damageTaken;
        if (armour <= 0.0f) {
            armour = 0.0f;
            world.setHudText(playerIndex, L"Suicide", colour);
        }
        world.addShockwave({x, y}, colour);
        kamikazeCooldown = kKamikazeCooldown;
    }

    // Modifiers added by a reaction wait for the next contact; each is held while it runs.
    for (size_t i = 0, n = collisionModifiers.size(); i < n; ++i) {
        const std::shared_ptr<TankCollisionModifier> modifier = collisionModifiers[i];
        modifier->onCollision(*this, world, other);
    }

    const TwoFloats area = world.getAreaSize();
    // The final clamp keeps the centre 48 units from the left, right and bottom of the area and 80
    // from the top.
    x = std::clamp(x, 48.0f, area.x - 48.0f);
    y = std::clamp(y, 80.0f, area.y - 48.0f);
    return flash;
}

void Tank::changeArmour(float delta) {
    // Effects that hurt take the player's handicap into account; healing is the same for everyone.
    armour = std::min(armour + (delta < 0.0f ? delta * damageTaken : delta), 1.0f);
    // Unlike takeDamage, this kills the tank as soon as armour drops below 0.
    if (armour < 0.0f) {
        armour = 0.0f;
        die();
    }
}

void Tank::addKnockback(TwoFloats v) {
    // Each component is capped at ±28 after adding, so 20 + 15 becomes 28.
    knockback = {capKnockback(knockback.x + v.x), capKnockback(knockback.y + v.y)};
}

void Tank::setPosition(TwoFloats p, bool resetTrail) {
    x = p.x;
    y = p.y;
    placedFromOutside();
    // Resetting collapses the whole trail onto the new point, so no line is drawn across the jump.
    if (resetTrail) trailPoints.assign(kTrailLength, p);
}

void Tank::raisePrimaryRate() {
    // From 20 in steps of 2, the interval reaches its floor of 6 after seven raises; 6 is not
    // above 6, so further calls do nothing.
    if (primaryInterval > 6.0f) primaryInterval -= 2.0f;
}

void Tank::raiseSecondaryRate() {
    // 192 falls to 152, 112, 72 and 32, after which 32 is not above 40 and the interval stays.
    if (secondaryInterval > 40.0f) secondaryInterval -= 40.0f;
}

void Tank::raiseSpeed() {
    if (maxSpeed >= 8.0f) return;
    const float faster = maxSpeed + 1.0f;
    // A drive held at full speed keeps going at the new full speed.
    if (std::fabs(targetSpeed) == maxSpeed) targetSpeed = targetSpeed < 0.0f ? -faster : faster;
    if (std::fabs(turnSpeed) == maxSpeed * 0.02f) turnSpeed = turnSpeed < 0.0f ? -faster * 0.02f : faster * 0.02f;
    maxSpeed = faster;
}

void Tank::makeGiant() {
    backImage = L"BigTankBack";
    lineImage = L"BigTankLine";
    // Twice the normal radius: the trail width of 64 matches the new diameter, and turnFactor 0.01
    // halves the turn rate.
    radius = 32.0f;
    turnFactor = 0.01f;
    trailWidths.assign(kTrailLength, 64.0f);
}

void Tank::recordTrailPoint() {
    // The oldest point drops off the front and the newest goes at the back, where trailAlphas is
    // fully opaque.
    std::rotate(trailPoints.begin(), trailPoints.begin() + 1, trailPoints.end());
    trailPoints.back() = {x, y};
}

void Tank::drawUnderLayer(Drawer& drawer, float) {
    drawer.drawConnectedLines(L"TankTrail", trailPoints, trailWidths, trailColours, trailAlphas);
}

void Tank::drawBody(Drawer& drawer, float) {
    const float r = radius;
    // Both images are offset by their half-size and pivot on it, so they turn about the tank's
    // centre; the outline is 1.25 times larger and tinted with the player's colour.
    drawer.drawRotatedImage(backImage, {x - r, y - r}, angle, {r, r}, {1.0f, 1.0f}, game::kWhite, 1.0f);
    const float q = 1.25f * r;
    drawer.drawRotatedImage(lineImage, {x - q, y - q}, angle, {q, q}, {1.0f, 1.0f}, colour, 1.0f);
    if (const wchar_t* mark = game::playerMark(playerIndex)) {
        // Upright on the turret, which sits a little behind the tank's centre.
        const float back = 1.5f * r / 16.0f;
        const float half = 0.5f * game::kPlayerMarkSize * game::kPlayerMarkScale;
        drawer.drawImage(mark, {x + back * std::sin(angle) - half, y - back * std::cos(angle) - half},
                         {game::kPlayerMarkScale, game::kPlayerMarkScale}, colour, 1.0f);
    }
    exhaust.draw(drawer);
}
