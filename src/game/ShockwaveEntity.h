#pragma once

#include "src/game/Collidable.h"
#include "src/game/EntityKind.h"
#include "src/game/GameConstants.h"

/// The expanding ring left by explosions and dying tanks: hurts and pushes while it grows, then fades.
class ShockwaveEntity : public Collidable {
public:
    ShockwaveEntity(TwoFloats centre, const ThreeFloats& ringColour)
        : Collidable(EntityKind::Shockwave, centre), colour(ringColour) {}

    bool canCollideWith(EntityKind otherKind) const override {
        return otherKind == EntityKind::Tank || otherKind == EntityKind::Bullet;
    }
    float getRadius() const override { return growth * game::kShockwaveRadius; }
    std::shared_ptr<Collidable> clone() const override { return std::make_shared<ShockwaveEntity>(*this); }
    bool assignFrom(const Collidable& other) override { return assignSameClass(*this, other); }
    const ThreeFloats& getColour() const override { return colour; }
    bool isIntangible() const override { return growth >= game::kShockwaveTangibleGrowth; }

    /// One update of growth; true once the ring has faded out.
    bool grow();
    void draw(Drawer& drawer, float interpolation);

    ThreeFloats colour;
    float growth = 0.0f;
};
