#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/game/Collidable.h"
#include "src/game/EntityKind.h"
#include "src/game/GameConstants.h"
#include "src/game/hooks/ModifierHooks.h"

/// A primary shot: flies straight unless steered, is spent by its first contact (except
/// shockwaves and fields) or near the arena edge, and draws a short comet trail.
class Bullet : public Collidable {
public:
    static constexpr int kTrailLength = 12;

    Bullet(TwoFloats position, TwoFloats baseDirection, const ThreeFloats& ownerColour, const std::wstring& owner);

    bool canCollideWith(EntityKind otherKind) const override {
        return !stopped && noCollideTimer <= 0 && otherKind != EntityKind::Bullet;
    }
    bool collide(std::shared_ptr<Collidable>& other, MatchWorld& world) override;
    float getRadius() const override { return game::kBulletRadius; }
    /// A copy with copies of its effects, which keep state of their own (a bounce count, a phase).
    std::shared_ptr<Collidable> clone() const override;
    bool assignFrom(const Collidable& other) override;
    const ThreeFloats& getColour() const override { return colour; }
    /// Nothing reacts to a bullet a contact has stopped, nor to one leaving a wall after a bounce.
    bool isIntangible() const override { return stopped || noCollideTimer > 0; }

    void update(TwoFloats topLeft, TwoFloats bottomRight, MatchWorld& world);
    /// Runs the death effects, unless a field spent the bullet silently.
    void die(MatchWorld& world);
    void spendSilently() {
        spent = true;
        silent = true;
    }
    void drawTrail(Drawer& drawer);
    void drawHead(Drawer& drawer);

    void addCollisionModifier(std::shared_ptr<BulletCollisionModifier> m) {
        collisionModifiers.push_back(std::move(m));
    }
    void addDeathModifier(std::shared_ptr<BulletDeathModifier> m) { deathModifiers.push_back(std::move(m)); }
    void addDirectionModifier(std::shared_ptr<BulletDirectionModifier> m) {
        directionModifiers.push_back(std::move(m));
    }

    TwoFloats direction;
    ThreeFloats colour;
    std::wstring ownerName;
    float speedFactor = 1.0f;
    bool spent = false;
    bool silent = false;
    /// Spent by a contact: the bullet has dealt its effect and takes no further part in any contact,
    /// the border's included, until the world removes it.
    bool stopped = false;
    float age = 0.0f;
    TwoFloats heading;
    std::vector<TwoFloats> trailPoints;
    std::vector<float> trailWidths;
    std::vector<ThreeFloats> trailColours;
    std::vector<float> trailAlphas;
    int noCollideTimer = 0;
    bool killedByZombie = false;
    /// Bullets the world had made before this one, plus one (0: not made by a world): tells one bullet from
    /// another across a restore, in which an entity's address may pass to a different bullet.
    uint32_t serial = 0;
    std::vector<std::shared_ptr<BulletCollisionModifier>> collisionModifiers;
    std::vector<std::shared_ptr<BulletDeathModifier>> deathModifiers;
    std::vector<std::shared_ptr<BulletDirectionModifier>> directionModifiers;

private:
    /// Copies of the hooks, which the bullet's copy must not share with the original.
    void cloneModifiers();
};
