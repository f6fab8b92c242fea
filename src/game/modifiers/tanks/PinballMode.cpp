#include "src/game/modifiers/tanks/PinballMode.h"

#include <cmath>

#include "src/game/modifiers/tanks/TankModifierConstants.h"
#include "src/game/EntityNames.h"
#include "src/game/Tank.h"

namespace {
/// The unit vector along v, or the zero vector for a zero v.
TwoFloats unit(TwoFloats v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length == 0.0f) return {0.0f, 0.0f};
    return {v.x / length, v.y / length};
}
} // namespace

void PinballMode::onCollision(Tank& tank, GamePlayState&, std::shared_ptr<Collidable>& other) {
    const std::wstring& kind = other->typeName;
    if (kind != EntityName::Wall && (tank.noRecoil || kind == EntityName::Puddle || kind == EntityName::Bee)) return;
    const TwoFloats h{-std::sin(tank.angle), std::cos(tank.angle)};
    const TwoFloats n = unit({tank.x - other->x, tank.y - other->y});
    const float theta = std::atan2(n.x - h.x, n.y - h.y);
    TwoFloats kick;
    if (theta > tankmods::kPinballStraightAngle) {
        const TwoFloats out = unit(n);
        kick = {out.x * tankmods::kPinballPush, out.y * tankmods::kPinballPush};
    } else {
        const float along = -(h.x * n.x + h.y * n.y);
        const TwoFloats mirrored = unit({h.x + 2.0f * along * n.x, h.y + 2.0f * along * n.y});
        kick = {mirrored.x * tankmods::kPinballBounce, mirrored.y * tankmods::kPinballBounce};
    }
    tank.addKnockback(kick);
}
