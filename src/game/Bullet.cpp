#include "src/game/Bullet.h"

#include <algorithm>
#include <cmath>

#include "src/game/Puddle.h"
#include "src/game/Vector2.h"
#include "drawing/Drawer.h"

namespace {
constexpr float kBulletSpeed = 6.0f;
constexpr int kHeadTrailPoint = 9;

/// The comet trail's shape is the same for every bullet, so it is built once.
struct TrailShape {
    std::vector<float> widths;
    std::vector<float> alphas;
    TrailShape() {
        for (int i = 0; i < Bullet::kTrailLength; ++i) {
            const float t = static_cast<float>(i) / 12.0f;
            widths.push_back(6.0f * t / (0.66666663f * t + 0.33333337f));
            alphas.push_back(static_cast<float>(i) / 12.0f);
        }
    }
};

const TrailShape& trailShape() {
    static const TrailShape shape;
    return shape;
}
} // namespace

Bullet::Bullet(TwoFloats position, TwoFloats baseDirection, const ThreeFloats& ownerColour, const std::wstring& owner)
    : Collidable(EntityKind::Bullet, position), direction(baseDirection), colour(ownerColour), ownerName(owner),
      heading(baseDirection), trailPoints(kTrailLength, position), trailWidths(trailShape().widths),
      trailColours(kTrailLength, ownerColour), trailAlphas(trailShape().alphas) {}

void Bullet::update(TwoFloats topLeft, TwoFloats bottomRight, MatchWorld& world) {
    heading = direction;
    for (const auto& modifier : directionModifiers) modifier->steer(heading, *this, world);
    x += heading.x * kBulletSpeed * speedFactor;
    y += heading.y * kBulletSpeed * speedFactor;

    std::rotate(trailPoints.begin(), trailPoints.begin() + 1, trailPoints.end());
    trailPoints.back() = {x, y};

    const float r = game::kBulletRadius;
    if (x - r < topLeft.x || x + r > bottomRight.x || y - r < topLeft.y || y + r > bottomRight.y) spent = true;

    if (noCollideTimer > 0) noCollideTimer -= 1;
    age += 1.0f;
    speedFactor = 1.0f;
}

std::shared_ptr<Collidable> Bullet::clone() const {
    auto copy = std::make_shared<Bullet>(*this);
    copy->cloneModifiers();
    return copy;
}

bool Bullet::assignFrom(const Collidable& other) {
    if (!assignSameClass(*this, other)) return false;
    cloneModifiers();
    return true;
}

void Bullet::cloneModifiers() {
    // The hooks keep state of their own (a homing bullet's target, a spiral's phase): each bullet its own.
    for (auto& modifier : collisionModifiers) modifier = modifier->clone();
    for (auto& modifier : deathModifiers) modifier = modifier->clone();
    for (auto& modifier : directionModifiers) modifier = modifier->clone();
}

bool Bullet::collide(std::shared_ptr<Collidable>& other, MatchWorld& world) {
    if (stopped) return false;
    const EntityKind otherKind = other->kind;
    // Bullets fly over a mine unless the mine is set off by them, whichever of the two is older.
    if (otherKind == EntityKind::Mine && !other->canCollideWith(EntityKind::Bullet)) return false;
    if (noCollideTimer == 0) spent = true;
    if (otherKind == EntityKind::Wall) {
        for (const auto& modifier : collisionModifiers) modifier->onWallHit(*this, world, other);
    } else if (otherKind == EntityKind::Shockwave) {
        // Shockwaves push bullets out along the line between the centres instead of stopping them.
        const TwoFloats apart = vec::sub(getPosition(), other->getPosition());
        const TwoFloats u = vec::unit(apart);
        const float overlap = other->getRadius() + getRadius() - vec::length(apart);
        x += u.x * overlap;
        y += u.y * overlap;
        spent = false;
    } else if (otherKind == EntityKind::Puddle) {
        spent = false;
        static_cast<Puddle&>(*other).onBullet(*this, world);
    } else if (otherKind == EntityKind::Zombie) {
        killedByZombie = true;
    }
    // A contact that leaves the bullet spent (bounces and fields clear it) is its last one.
    stopped = spent;
    return false;
}

void Bullet::die(MatchWorld& world) {
    if (silent) return;
    for (const auto& modifier : std::vector<std::shared_ptr<BulletDeathModifier>>(deathModifiers)) {
        modifier->onDeath(*this, world);
    }
}

void Bullet::drawTrail(Drawer& drawer) {
    drawer.drawConnectedLines(L"", trailPoints, trailWidths, trailColours, trailAlphas);
}

void Bullet::drawHead(Drawer& drawer) {
    const TwoFloats p = trailPoints[kHeadTrailPoint];
    const float angle = -std::atan2(heading.x, heading.y);
    drawer.drawRotatedImage(L"Bullet", {p.x - 6.0f, p.y - 10.0f}, angle, {6.0f, 10.0f}, {1.0f, 1.0f},
                            vec::times(colour, 1.33f), 1.0f);
}
