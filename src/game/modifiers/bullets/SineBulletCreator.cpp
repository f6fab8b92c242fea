#include "SineBulletCreator.h"

#include "SineBullet.h"
#include "game/GamePlayState.h"

namespace {
/// The one maker of SineBullet modifiers; the bullet factory keeps a plain pointer to it.
BulletDirectionCreator<SineBullet> sineBullets;
}  // namespace

void SineBulletCreator::apply(GamePlayState& state) {
    state.bulletFactory.addDirectionCreator(&sineBullets);
}
