#include "src/game/modifiers/bullets/BouncingBulletCreator.h"

#include "src/game/modifiers/bullets/BouncingBullet.h"
#include "src/game/GamePlayState.h"

namespace {
/// The one maker of BouncingBullet modifiers; the bullet factory keeps a plain pointer to it.
BulletCollisionCreator<BouncingBullet> bouncingBullets;
} // namespace

void BouncingBulletCreator::apply(GamePlayState& state) {
    state.bulletFactory.addCollisionCreator(&bouncingBullets);
}
