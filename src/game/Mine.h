#pragma once

#include <string>

#include "src/game/Collidable.h"
#include "src/game/EntityKind.h"
#include "src/game/GameConstants.h"

/// What the secondary weapon lays: arms for two seconds, then explodes on contact.
class Mine : public Collidable {
public:
    static constexpr int kArmingUpdates = 120;

    Mine(TwoFloats position, const std::wstring& owner, const ThreeFloats& ownerColour)
        : Collidable(EntityKind::Mine, position), ownerName(owner), colour(ownerColour) {}

    /// An arming mine takes part in no contact: its own reaction waits for it to arm and, being
    /// intangible, it gets no other's (so a pile of zombies on a fresh mine costs the pass nothing).
    bool canCollideWith(EntityKind otherKind) const override {
        return armingTimer <= 0 && (otherKind == EntityKind::Tank || otherKind == EntityKind::Zombie ||
                                    (triggeredByBullets && otherKind == EntityKind::Bullet));
    }
    bool collide(std::shared_ptr<Collidable>& other, MatchWorld& world) override;
    float getRadius() const override { return radius; }
    std::shared_ptr<Collidable> clone() const override { return std::make_shared<Mine>(*this); }
    bool assignFrom(const Collidable& other) override { return assignSameClass(*this, other); }
    const ThreeFloats& getColour() const override { return colour; }
    /// Nothing reacts to a mine that is still arming.
    bool isIntangible() const override { return armingTimer > 0; }

    /// One update of arming and blinking; true once the mine has exploded.
    bool update();
    void draw(Drawer& drawer);
    void setTriggeredByBullets() { triggeredByBullets = true; }
    /// Makes the mine look like a pickup (or, in December, a present).
    void camouflage(bool asPresent) {
        radius = game::kCamouflagedMineRadius;
        camouflaged = true;
        presentLook = asPresent;
    }

    std::wstring ownerName;
    ThreeFloats colour;
    float radius = game::kMineRadius;
    int blinkCounter = 0;
    int armingTimer = kArmingUpdates;
    bool exploded = false;
    bool triggeredByBullets = false;
    bool camouflaged = false;
    bool presentLook = false;
};
