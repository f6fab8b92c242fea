#include "HomingBulletCreator.h"

#include "HomingBullet.h"
#include "game/GamePlayState.h"

namespace {
/// The one maker of HomingBullet modifiers; the bullet factory keeps a plain pointer to it.
BulletDirectionCreator<HomingBullet> homingBullets;
}  // namespace

void HomingBulletCreator::apply(GamePlayState& state) {
    state.bulletFactory.addDirectionCreator(&homingBullets);
}
