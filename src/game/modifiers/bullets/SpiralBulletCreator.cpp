#include "src/game/modifiers/bullets/SpiralBulletCreator.h"

#include "src/game/modifiers/bullets/SpiralBullet.h"
#include "src/game/GamePlayState.h"

namespace {
/// The one maker of SpiralBullet modifiers; the bullet factory keeps a plain pointer to it.
BulletDirectionCreator<SpiralBullet> spiralBullets;
} // namespace

void SpiralBulletCreator::apply(GamePlayState& state) {
    state.bulletFactory.addDirectionCreator(&spiralBullets);
}
