#pragma once

#include <string>

#include "src/game/Collidable.h"
#include "src/game/EntityKind.h"
#include "src/game/GameConstants.h"

/// A box in the arena carrying the name of one effect. The first tank (or, with
/// "Shots collect pickups!", bullet) to touch it collects it; the world then applies the effect.
class Pickup : public Collidable {
public:
    static constexpr float kRadius = 14.0f;

    Pickup(TwoFloats position, const std::wstring& effectName)
        : Collidable(EntityKind::Pickup, position), name(effectName) {}

    bool canCollideWith(EntityKind otherKind) const override {
        return otherKind == EntityKind::Tank || (bulletsCollect && otherKind == EntityKind::Bullet);
    }
    /// Marks the pickup collected in the collector's colour; a tank gains armour from it.
    bool collide(std::shared_ptr<Collidable>& other, MatchWorld& world) override;
    float getRadius() const override { return kRadius; }
    std::shared_ptr<Collidable> clone() const override { return std::make_shared<Pickup>(*this); }
    bool assignFrom(const Collidable& other) override { return assignSameClass(*this, other); }
    const ThreeFloats& getColour() const override { return colour; }
    /// Nothing reacts to a pickup; the pickup reacts to its collector.
    bool isIntangible() const override { return true; }

    /// The box (or the present) shaded between the accent colours by its place across the arena.
    void draw(Drawer& drawer, float interpolation, const ThreeFloats& accentColourA, const ThreeFloats& accentColourB,
              const ThreeFloats& borderColour) const;

    std::wstring name; ///< the effect to apply; empty applies nothing
    bool bulletsCollect = false;
    bool collected = false;
    ThreeFloats collectorColour{0.0f, 0.0f, 0.0f};
    bool present = false; ///< drawn as a present (December)
    ThreeFloats colour = game::kShadowGrey;
};
