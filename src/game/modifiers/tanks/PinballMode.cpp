#include "src/game/modifiers/tanks/PinballMode.h"

#include <cmath>

#include "src/game/modifiers/tanks/TankModifierConstants.h"
#include "src/game/EntityNames.h"
#include "src/game/Tank.h"
#include "src/game/Vector2.h"

void PinballMode::onCollision(Tank& tank, GamePlayState&, std::shared_ptr<Collidable>& other) {
    const std::wstring& kind = other->typeName;
    if (kind != EntityName::Wall && (tank.noRecoil || kind == EntityName::Puddle || kind == EntityName::Bee)) return;
    const TwoFloats h{-std::sin(tank.angle), std::cos(tank.angle)};
    const TwoFloats n = vec::unit({tank.x - other->x, tank.y - other->y});
    const float theta = std::atan2(n.x - h.x, n.y - h.y);
    TwoFloats kick;
    if (theta > tankmods::kPinballStraightAngle) {
        const TwoFloats out = vec::unit(n);
        kick = {out.x * tankmods::kPinballPush, out.y * tankmods::kPinballPush};
    } else {
        const float along = -(h.x * n.x + h.y * n.y);
        const TwoFloats mirrored = vec::unit({h.x + 2.0f * along * n.x, h.y + 2.0f * along * n.y});
        kick = {mirrored.x * tankmods::kPinballBounce, mirrored.y * tankmods::kPinballBounce};
    }
    tank.addKnockback(kick);
}
