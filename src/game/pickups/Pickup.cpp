/*
 * Collects a pickup on contact and draws it as a box, or a present, shaded by its place across the
 * arena.
 */
#include "src/game/pickups/Pickup.h"

#include "drawing/Drawer.h"
#include "src/game/Tank.h"

namespace {
// Armour added to each tank that touches the pickup.
constexpr float kArmourBonus = 0.2f;
} // namespace

bool Pickup::collide(std::shared_ptr<Collidable>& other, MatchWorld&) {
    collectorColour = other->getColour();
    // Every contact of the pass counts: each touching tank gets its armour, the last colour wins.
    if (other->kind == EntityKind::Tank) static_cast<Tank&>(*other).changeArmour(kArmourBonus);
    // The world's pickup collection looks for this flag to apply the effect and remove the pickup.
    collected = true;
    return true;
}

void Pickup::draw(Drawer& drawer, float, const ThreeFloats& accentColourA, const ThreeFloats& accentColourB,
                  const ThreeFloats& borderColour) const {
    // Fraction of the drawing width at the pickup's x: at half the width c is 0.5 and the shade
    // lies midway between the accents.
    const float c = x / drawer.getDrawingAreaSize()[0];
    const ThreeFloats shade{(1.0f - c) * accentColourA.x + c * accentColourB.x,
                            (1.0f - c) * accentColourA.y + c * accentColourB.y,
                            (1.0f - c) * accentColourA.z + c * accentColourB.z};
    // The lid takes the shade's channels rotated: green, blue, red.
    const ThreeFloats lid{shade.y, shade.z, shade.x};
    const TwoFloats one{1.0f, 1.0f};
    if (present) {
        drawer.drawImage(L"PresentBack", {x - 16.0f, y - 16.5f}, one, borderColour, 1.0f);
        drawer.drawImage(L"PresentTop", {x - 16.0f, y - 16.5f}, one, lid, 1.0f);
    } else {
        drawer.drawImage(L"PickupBack", {x - 13.5f, y - 13.5f}, one, borderColour, 1.0f);
        drawer.drawImage(L"PickupTop", {x - 15.5f, y - 15.5f}, one, lid, 1.0f);
    }
}
