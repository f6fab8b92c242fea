#include "src/game/modifiers/bullets/BulletMineDeathCreator.h"

#include "src/game/modifiers/bullets/BulletMineDeath.h"
#include "src/game/GamePlayState.h"

namespace {
/// The one maker of BulletMineDeath modifiers; the bullet factory keeps a plain pointer to it.
BulletDeathCreator<BulletMineDeath> bulletMineDeaths;
} // namespace

void BulletMineDeathCreator::apply(GamePlayState& state) {
    state.bulletFactory.addDeathCreator(&bulletMineDeaths);
}
