#include "src/game/modifiers/bullets/SineBulletCreator.h"

#include "src/game/modifiers/bullets/SineBullet.h"
#include "src/game/GamePlayState.h"

namespace {
/// The one maker of SineBullet modifiers; the bullet factory keeps a plain pointer to it.
BulletDirectionCreator<SineBullet> sineBullets;
} // namespace

void SineBulletCreator::apply(GamePlayState& state) {
    state.bulletFactory.addDirectionCreator(&sineBullets);
}
