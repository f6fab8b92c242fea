/*
 * Gives each tank its own collision modifier that turns each qualifying contact into a knockback
 * kick, worked out from the tank's facing and the direction from the other body to the tank.
 */
#include "src/game/modifiers/tanks/PinballMode.h"

#include <cmath>

#include "src/game/EntityKind.h"
#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"
#include "src/game/Vector2.h"

namespace {
// A contact whose normal points well away from the facing pushes straight out; otherwise the
// tank is thrown along its facing mirrored on the contact.
constexpr float kPinballStraightAngle = 0.8f;
// Length of the straight-out kick.
constexpr float kPinballPush = 12.0f;
// Length of the mirrored kick.
constexpr float kPinballBounce = 16.0f;
} // namespace

void PinballMode::onCollision(Tank& tank, MatchWorld&, std::shared_ptr<Collidable>& other) {
    // Walls always kick; any other contact kicks only when the tank has recoil and the other is
    // neither a puddle nor a bee.
    const EntityKind otherKind = other->kind;
    if (otherKind != EntityKind::Wall &&
        (tank.noRecoil || otherKind == EntityKind::Puddle || otherKind == EntityKind::Bee))
        return;
    const TwoFloats h{-std::sin(tank.angle), std::cos(tank.angle)};
    const TwoFloats n = vec::unit({tank.x - other->x, tank.y - other->y});
    const float theta = std::atan2(n.x - h.x, n.y - h.y);
    TwoFloats kick;
    if (theta > kPinballStraightAngle) {
        const TwoFloats out = vec::unit(n);
        kick = {out.x * kPinballPush, out.y * kPinballPush};
    } else {
        const float along = -(h.x * n.x + h.y * n.y);
        // Reflects the heading on the contact: heading (0,1) against normal (0,-1) gives along 1
        // and mirrored (0,-1).
        const TwoFloats mirrored = vec::unit({h.x + 2.0f * along * n.x, h.y + 2.0f * along * n.y});
        kick = {mirrored.x * kPinballBounce, mirrored.y * kPinballBounce};
    }
    tank.addKnockback(kick);
}

void PinballModeCreator::apply(MatchWorld& world) {
    for (const auto& tank : world.tanks) tank->addCollisionModifier(std::make_shared<PinballMode>());
}
