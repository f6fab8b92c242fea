#include "src/game/modifiers/bullets/RetaliatingWalls.h"

#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"
#include "src/game/Vector2.h"

namespace {
/// How far from the struck bullet the wall's answer starts.
constexpr float kAnswerOffset = 12.0f;
/// The answer's colour runs across the arena between the frame's first two accent colours. The frame's
/// current colours would let the picture (they drift by the shared random stream) change the match.
constexpr ThreeFloats kLeftColour{1.0f, 1.0f, 0.33f};
constexpr ThreeFloats kRightColour{1.0f, 0.33f, 0.33f};
} // namespace

void RetaliatingWalls::onWallHit(Bullet& bullet, MatchWorld& world, std::shared_ptr<Collidable>& wall) {
    const TwoFloats n = vec::unit(vec::sub(bullet.getPosition(), wall->getPosition()));
    const float across = bullet.x / world.getAreaSize().x;
    const ThreeFloats colour = vec::mix(kLeftColour, kRightColour, across);
    world.addBullet(vec::add(bullet.getPosition(), vec::scale(n, kAnswerOffset)), n, colour, L"Wall");
}

namespace {
/// The one maker of RetaliatingWalls modifiers; the bullet factory keeps a plain pointer to it.
BulletCollisionCreator<RetaliatingWalls> retaliatingWallss;
} // namespace

void RetaliatingWallsCreator::apply(MatchWorld& world) {
    world.bulletFactory.addCollisionCreator(&retaliatingWallss);
}
