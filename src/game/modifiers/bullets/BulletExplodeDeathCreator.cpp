#include "src/game/modifiers/bullets/BulletExplodeDeathCreator.h"

#include "src/game/modifiers/bullets/BulletExplodeDeath.h"
#include "src/game/GamePlayState.h"

namespace {
/// The one maker of BulletExplodeDeath modifiers; the bullet factory keeps a plain pointer to it.
BulletDeathCreator<BulletExplodeDeath> bulletExplodeDeaths;
} // namespace

void BulletExplodeDeathCreator::apply(GamePlayState& state) {
    state.bulletFactory.addDeathCreator(&bulletExplodeDeaths);
}
