#pragma once

#include <memory>
#include <vector>

#include "src/game/Collidable.h"
#include "src/game/EntityKind.h"
#include "src/game/GameConstants.h"
#include "src/game/hooks/ModifierHooks.h"

/// A field left by an exploding mine while field effects are active. It cycles through its
/// behaviours, 22 updates each; the tanks, bullets and zombies touching it apply the current one.
class Puddle : public Collidable {
public:
    explicit Puddle(TwoFloats centre) : Collidable(EntityKind::Puddle, centre) {}

    bool canCollideWith(EntityKind otherKind) const override {
        return otherKind == EntityKind::Tank || otherKind == EntityKind::Bullet || otherKind == EntityKind::Zombie;
    }
    float getRadius() const override { return game::kPuddleRadius; }
    /// A copy sharing its behaviours: they keep no state of their own.
    std::shared_ptr<Collidable> clone() const override { return std::make_shared<Puddle>(*this); }
    bool assignFrom(const Collidable& other) override { return assignSameClass(*this, other); }
    const ThreeFloats& getColour() const override { return colour; }

    void addModifier(std::shared_ptr<PuddleCollisionModifier> modifier) { modifiers.push_back(std::move(modifier)); }
    void update();
    void draw(Drawer& drawer, float interpolation);
    void onTank(Tank& tank, MatchWorld& world);
    void onBullet(Bullet& bullet, MatchWorld& world);
    void onZombie(NPC& zombie, MatchWorld& world);

    ThreeFloats colour{0.53f, 0.45f, 1.0f};
    float phase = 0.0f;
    std::vector<std::shared_ptr<PuddleCollisionModifier>> modifiers;
    int current = 0;
    int switchTimer = 22;
};
