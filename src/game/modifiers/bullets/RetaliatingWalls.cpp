#include "src/game/modifiers/bullets/RetaliatingWalls.h"

#include "src/game/Bullet.h"
#include "src/game/GamePlayState.h"
#include "src/game/Vector2.h"

namespace {
/// How far from the struck bullet the wall's answer starts.
constexpr float kAnswerOffset = 12.0f;
} // namespace

void RetaliatingWalls::onWallHit(Bullet& bullet, GamePlayState& state, std::shared_ptr<Collidable>& wall) {
    const TwoFloats n = vec::unit(vec::sub(bullet.getPosition(), wall->getPosition()));
    // The answer's colour runs across the arena from one accent colour to the other.
    const float across = bullet.x / state.getAreaSize().x;
    const ThreeFloats colour = vec::mix(state.arena.accentColourA, state.arena.accentColourB, across);
    state.addBullet(vec::add(bullet.getPosition(), vec::scale(n, kAnswerOffset)), n, colour, L"Wall");
}

namespace {
/// The one maker of RetaliatingWalls modifiers; the bullet factory keeps a plain pointer to it.
BulletCollisionCreator<RetaliatingWalls> retaliatingWallss;
} // namespace

void RetaliatingWallsCreator::apply(GamePlayState& state) {
    state.bulletFactory.addCollisionCreator(&retaliatingWallss);
}
