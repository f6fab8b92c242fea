#pragma once

#include "src/game/Collidable.h"
#include "src/game/EntityKind.h"
#include "src/game/GameConstants.h"
#include "widgets/Tweener.h"

/// The button of mutually assured destruction: four bullet hits break its glass, and the
/// first tank to touch it then presses it.
class MADButton : public Collidable {
public:
    static constexpr int kHitsToBreak = 4;

    explicit MADButton(TwoFloats position) : Collidable(EntityKind::MADButton, position) {}
    /// A copy whose colour tween drives its own colour.
    MADButton(const MADButton& other);
    MADButton& operator=(const MADButton&) = delete;

    bool canCollideWith(EntityKind otherKind) const override;
    bool collide(std::shared_ptr<Collidable>& other, MatchWorld& world) override;
    float getRadius() const override { return hits < kHitsToBreak ? 28.0f : 14.0f; }
    std::shared_ptr<Collidable> clone() const override { return std::make_shared<MADButton>(*this); }
    const ThreeFloats& getColour() const override { return baseColour; }
    bool isIntangible() const override { return hits > 3; }

    /// Cycles the colour and turns the spokes, faster with every hit.
    void update(TwoFloats topLeft, TwoFloats bottomRight);
    void draw(Drawer& drawer, float interpolation, const ThreeFloats& accentColourA, const ThreeFloats& accentColourB,
              const ThreeFloats& borderColour, const ThreeFloats& backgroundColour);
    void setBulletsCanPress() { bulletsCanPress = true; }

    int hits = 0;
    ThreeFloats colour{1.0f, 0.0f, 0.0f};
    STweener<ThreeFloats> colourTween{&colour, 0.1f};
    bool bulletsCanPress = false;
    bool pressed = false;
    ThreeFloats presserColour{0.0f, 0.0f, 0.0f};
    ThreeFloats baseColour = game::kShadowGrey;
    float spokeAngle = 0.0f;
};

/// Hue as a fraction of the full circle; saturation and lightness 0..1.
ThreeFloats hslToRgb(float hue, float saturation, float lightness);
