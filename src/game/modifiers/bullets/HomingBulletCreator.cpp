#include "src/game/modifiers/bullets/HomingBulletCreator.h"

#include "src/game/modifiers/bullets/HomingBullet.h"
#include "src/game/GamePlayState.h"

namespace {
/// The one maker of HomingBullet modifiers; the bullet factory keeps a plain pointer to it.
BulletDirectionCreator<HomingBullet> homingBullets;
} // namespace

void HomingBulletCreator::apply(GamePlayState& state) {
    state.bulletFactory.addDirectionCreator(&homingBullets);
}
