#include "src/game/modifiers/bullets/BulletShockwaveDeathCreator.h"

#include "src/game/modifiers/bullets/BulletShockwaveDeath.h"
#include "src/game/GamePlayState.h"

namespace {
/// The one maker of BulletShockwaveDeath modifiers; the bullet factory keeps a plain pointer to it.
BulletDeathCreator<BulletShockwaveDeath> bulletShockwaveDeaths;
} // namespace

void BulletShockwaveDeathCreator::apply(GamePlayState& state) {
    state.bulletFactory.addDeathCreator(&bulletShockwaveDeaths);
}
