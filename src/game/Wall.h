#pragma once

#include "src/game/Collidable.h"
#include "src/game/EntityKind.h"
#include "src/game/GameConstants.h"

/// A 32-pixel block. Walls never react themselves; what touches them pushes itself out.
class Wall : public Collidable {
public:
    explicit Wall(TwoFloats centre) : Collidable(EntityKind::Wall, centre) {}

    /// Wall mines may overlap existing walls, so walls ignore each other.
    bool canCollideWith(EntityKind otherKind) const override { return otherKind != EntityKind::Wall; }
    float getRadius() const override { return game::kWallRadius; }
    std::shared_ptr<Collidable> clone() const override { return std::make_shared<Wall>(*this); }
    bool assignFrom(const Collidable& other) override { return assignSameClass(*this, other); }
    const ThreeFloats& getColour() const override { return colour; }

    void moveTo(TwoFloats position) { setPosition(position); }
    /// The outline, shaded from accent A on the arena's left to accent B on its right.
    void drawBack(Drawer& drawer, float interpolation, const ThreeFloats& accentColourA,
                  const ThreeFloats& accentColourB);
    void drawTop(Drawer& drawer, float interpolation, const ThreeFloats& borderColour);

    ThreeFloats colour = game::kShadowGrey;
};
